// Every shipped kind and artifact named in both languages and every mode:
// no template marker is left, no name passes 79 bytes, no character is split,
// no Japanese name opens with a particle.
#include "../content/shipped_fixture.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "object/object1.h"
#include "object/object2.h"

#include <cstring>
#include <string>

namespace {

class ShippedNames : public ShippedTables<ShippedNames> {
  protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("names"));
		for (const info_table *t : { &k_info_table, &a_info_table, &e_info_table }) {
			errr code = 0;
			info_result r = init_info_quiet(t, &code);
			if (r != INFO_REBUILT && r != INFO_FROM_CACHE && r != INFO_PARSED_ONLY)
				failure += std::string(t->txt) + " did not load\n";
		}
	}

	void SetUp() override { ASSERT_TRUE(failure.empty()) << failure; }

	// What a finished name must never show.
	static std::string fault(const char *name)
	{
		size_t len = std::strlen(name);
		if (!len) return "empty";
		if (len > 79) return "too long";
		for (size_t i = 0; i < len; i++) {
			if (iskanji(name[i])) {
				if (!name[i + 1]) return "split character";
				i++;
				continue;
			}
			if (name[i] == '~' || name[i] == '&') return "marker left";
		}
		return "";
	}

	void check(const object_type &o, const char *what, int idx)
	{
		char buf[80];
		for (bool english : { true, false }) {
			english_object = english;
			for (int mode = 0; mode <= 3; mode++) {
				object_desc(buf, &o, 1, mode);
				std::string f = fault(buf);
				// A Japanese name never opens with the particle of a part it
				// lacks (those named from a monster race lack it here: the
				// races are not loaded).
				bool race_named = o.tval == TV_CORPSE || o.tval == TV_EGG || o.tval == TV_TOTEM;
				if (!english && !race_named && std::strncmp(buf, "の", 2) == 0) f = "opens with の";
				EXPECT_EQ(f, "") << buf << " @ " << what << " " << idx << " mode " << mode << (english ? " en" : " jp");
			}
		}
	}
};

} // namespace

TEST_F(ShippedNames, EveryKindAndArtifactIsNamedCleanly)
{
	bool old_english = english_object;
	u32b old_seed = seed_flavor;
	seed_flavor = 31337;
	flavor_init();

	for (int k = 1; k < max_k_idx; k++) {
		if (!k_info[k].name) continue;
		// Bases of fixed and random artifacts are only ever named as those.
		if ((k_info[k].flags3 & TR3_INSTA_ART) || (k_info[k].flags4 & TR4_SPECIAL_GENE)) continue;
		if (k_info[k].tval == TV_RANDART) continue;
		bool aware = k_info[k].aware;
		for (int state = 0; state < 4; state++) {
			object_type o;
			object_prep(&o, k);
			o.number = (byte)((state & 1) ? 3 : 1);
			k_info[k].aware = aware || (state & 2);
			if (state & 2) o.ident |= IDENT_KNOWN;
			check(o, "kind", k);
		}
		k_info[k].aware = aware;
	}

	for (int a = 1; a < max_a_idx; a++) {
		if (!a_info[a].name) continue;
		s16b k = lookup_kind(a_info[a].tval, a_info[a].sval);
		if (!k) continue;
		object_type o;
		object_prep(&o, k);
		o.name1 = (byte)a;
		o.ident |= IDENT_KNOWN | IDENT_MENTAL;
		check(o, "artifact", a);
	}

	english_object = old_english;
	seed_flavor = old_seed;
}
