// How many of each race may live, as a savefile gives it back: a unique
// added since the file was written, in a record then empty, comes once.
#include "persist_fixture.h"

class SaveRaceCounts : public PersistWorld {};

TEST_F(SaveRaceCounts, AUniqueAddedSinceTheFileComesOnce)
{
	// Two uniques and a plain race; the file is written as a game that
	// knew the first unique's record empty (a plain race's hundred) and
	// had killed the second.
	int fresh = 0, dead = 0, plain = 0;
	for (int i = max_r_idx - 2; i > 0 && !(fresh && dead && plain); i--) {
		const monster_race &r = r_info[i];
		if (!r.name) continue;
		bool unique = (r.flags1 & RF1_UNIQUE) && !(r.flags3 & RF3_UNIQUE_4);
		if (unique && !fresh) fresh = i;
		else if (unique && !dead) dead = i;
		else if (!(r.flags1 & RF1_UNIQUE) && !plain) plain = i;
	}
	ASSERT_TRUE(fresh && dead && plain);
	r_info[fresh].max_num = 100;
	r_info[dead].max_num = 0;
	r_info[plain].max_num = 100;
	ASSERT_TRUE(save_player());

	wipe_world();
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());
	EXPECT_EQ(r_info[fresh].max_num, 1);
	EXPECT_EQ(r_info[dead].max_num, 0);
	EXPECT_EQ(r_info[plain].max_num, 100);
}
