// Which powers a character holds: the shipped races, race modifiers and
// classes grant theirs, a shape grants its one power instead of the race's,
// the pet powers are always there, a spirit without a body may incarnate;
// gains and losses are told in their colours.
#include "power_fixture.h"

#include "core/z-term.h"

namespace {

class PowerGrants : public PowerTest {
  protected:
	void SetUp() override
	{
		PowerTest::SetUp();
		// Keeps the first calculation from announcing the powers the character starts with.
		calc_powers_silent = TRUE;
		calc_powers();
	}

	// The numbers the menu would list, in its order.
	static std::vector<int> held(void)
	{
		// Set again on each call because calc_powers() does not leave it on: the spirit test calls
		// that function right after holds() and expects a message.
		calc_powers_silent = TRUE;
		calc_powers();
		std::vector<int> out;
		for (int i = 0; i < power_max; i++)
			if (p_ptr->powers[i]) out.push_back(i);
		return out;
	}

	// Recalculates through held(), so a changed race, class or shape counts without a separate
	// call.
	static bool holds(int n)
	{
		auto h = held();
		return std::find(h.begin(), h.end(), n) != h.end();
	}
};

TEST_F(PowerGrants, TheShippedClassesAndRacesGrantTheirPowers)
{
	const struct {
		cptr cls;
		int power;
	} classes[] = {
		{ "Thief", 56 },
		{ "Merchant", 57 },
		{ "Beastmaster", 47 },
		{ "Necromancer", 48 },
	};
	for (auto &c : classes) {
		cp_ptr = class_named(c.cls);
		ASSERT_NE(cp_ptr, nullptr) << c.cls;
		std::vector<int> want = { c.power, 52, 53 };
		// Class powers fall on both sides of the pet powers 52 and 53: 47 sorts before them, 56
		// after. held() lists in ascending order.
		std::sort(want.begin(), want.end());
		EXPECT_EQ(held(), want) << c.cls;
	}
	cp_ptr = class_named("Warrior");
	EXPECT_EQ(held(), (std::vector<int>{ 52, 53 }));

	const struct {
		cptr race;
		int power;
	} races[] = {
		{ "Deepdelver", 8 },
		{ "Duskborn", 39 },
		{ "Grimhorn", 16 },
		{ "Stoneblood", 31 },
		{ "Dragonkin", 50 },
		{ "Nightblood", 7 },
		{ "Sporeling", 19 },
		{ "Ursine", 59 },
		{ "Plainsrider", 49 },
		{ "Barkwarden", 40 },
		{ "Skyborn", 10 },
	};
	for (auto &r : races) {
		int i = race_index(r.race);
		ASSERT_GE(i, 0) << r.race;
		rp_ptr = &race_info[i];
		EXPECT_TRUE(holds(r.power)) << r.race;
		// The race's own power and the two pet powers, so the class in use must add none.
		EXPECT_EQ(held().size(), 3u) << r.race;
	}
}

TEST_F(PowerGrants, EveryRaceModifierAndClassGrantsItsSlotsAndNothingElse)
{
	auto check = [](int r, int m, int c) {
		rp_ptr = &race_info[r];
		rmp_ptr = &race_mod_info[m];
		cp_ptr = &class_info[c];
		std::vector<int> want = { 52, 53 };
		for (int s = 0; s < PY_MAX_POWERS; s++)
			for (int p : { rp_ptr->powers[s], rmp_ptr->powers[s], cp_ptr->powers[s] })
				if (p >= 0) want.push_back(p);
		std::sort(want.begin(), want.end());
		// Two sources may grant the same power, but it is held once. unique() drops only
		// neighbours, hence the sort before it.
		want.erase(std::unique(want.begin(), want.end()), want.end());
		EXPECT_EQ(held(), want) << "race " << r << ", modifier " << m << ", class " << c;
	};
	// Races are paired with every modifier under class 0, and classes are tried only with race 0
	// and modifier 0, which avoids running all three-way combinations.
	for (int r = 0; r < max_rp_idx; r++)
		for (int m = 0; m < max_rmp_idx; m++) check(r, m, 0);
	for (int c = 0; c < max_c_idx; c++) check(0, 0, c);
}

TEST_F(PowerGrants, AShapeGrantsItsPowerInsteadOfTheRaces)
{
	// This race's own power is 10, so it would show up in the exact comparison if a shape failed
	// to replace it.
	rp_ptr = &race_info[race_index("Skyborn")];
	const struct {
		int form, power;
	} forms[] = {
		{ 7, 40 },
		{ 8, 7 },
		{ 10, 4 },
		{ 11, 1 },
		{ 12, 41 },
		{ 13, 42 },
		{ 15, 38 },
		{ 16, 43 },
		{ 17, 1 },
		{ 19, 47 },
		{ 23, 44 },
		{ 26, 1 },
		{ 27, -1 },
		{ 9, -1 },
	};
	p_ptr->tim_mimic = 50;
	for (auto &f : forms) {
		p_ptr->mimic_form = (byte)f.form;
		std::vector<int> want = { 52, 53 };
		// Inserting at the front keeps the list sorted because the highest power in the table is
		// 47. A form marked -1 leaves only the pet powers.
		if (f.power >= 0) want.insert(want.begin(), f.power);
		EXPECT_EQ(held(), want) << "form " << f.form;
	}
	p_ptr->tim_mimic = 0;
	p_ptr->mimic_form = 0;
	EXPECT_TRUE(holds(10));
}

TEST_F(PowerGrants, ASpiritWithoutABodyMayIncarnateAndIsToldOfIt)
{
	EXPECT_FALSE(holds(54));
	p_ptr->disembodied = TRUE;
	// Called directly, since held() and holds() would silence the message being tested.
	calc_powers();
	EXPECT_TRUE(p_ptr->powers[54]);
	EXPECT_EQ(last_message(), "肉体が手に入れなければという気分になった。");
	EXPECT_EQ(message_color(0), TERM_GREEN);
	p_ptr->disembodied = FALSE;
	calc_powers();
	EXPECT_EQ(last_message(), "新しい肉体が欲しいという気分が消えた。");
	EXPECT_EQ(message_color(0), TERM_RED);
}

} // namespace
