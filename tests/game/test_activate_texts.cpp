// What activations say: the texts of the Japanese game.
#include "use_fixture.h"

#include <algorithm>

namespace {

// Activates artifact 127 on a worn dagger and checks that mana is refilled and that the message is
// the Japanese one.
struct ActivateTexts : public UseWorld {
	std::vector<artifact_type> arts;

	void SetUp() override
	{
		UseWorld::SetUp();
		arts.assign(210, artifact_type{});
		for (auto &a : arts) a.set = -1;
		a_info = arts.data();
		max_a_idx = 210;
		dun_level = 5;
	}
};

TEST_F(ActivateTexts, TheMagesStaffClearsTheHeadInJapanese)
{
	reset_case();
	object_type *o = put(INVEN_WIELD, K_DAGGER);
	o->ident |= IDENT_KNOWN;
	o->art_flags3 |= TR3_ACTIVATE;
	o->name1 = 127;
	p_ptr->msp = 40;
	p_ptr->csp = 3;
	// Emptied after the setup, so the searches below see only what the activation said.
	reset_messages();
	run(do_cmd_activate, "a");
	EXPECT_EQ(p_ptr->csp, 40);
	auto m = messages();
	EXPECT_NE(std::find(m.begin(), m.end(), std::string("頭がハッキリとした。")), m.end());
	// One message with the English word is enough to fail, even if the Japanese text is there too.
	for (const std::string &s : m) EXPECT_EQ(s.find("head"), std::string::npos) << s;
}

} // namespace
