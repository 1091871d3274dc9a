// Saves cut short at random moments, the emergency copy, and files that are
// truncated, damaged, foreign, of another version or name more than the
// tables hold: none crashes, reads out of bounds or hangs, each refusal is
// reported, and the files already there are left as they were.
#include "persist_fixture.h"

#include "../support/full_disk.h"

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <map>
#include <set>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

class SaveSafety : public PersistWorld {
  protected:
	// Every file of the save directory with its contents.
	std::map<std::string, std::string> save_dir()
	{
		std::map<std::string, std::string> out;
		DIR *d = opendir((std::string(DURNVEL_DIR_SAVE)).c_str());
		if (!d) return out;
		while (dirent *e = readdir(d)) {
			std::string n = e->d_name;
			if (n == "." || n == "..") continue;
			out[n] = slurp(at(DURNVEL_DIR_SAVE, n));
		}
		closedir(d);
		return out;
	}

	// Loads what is on disk as a fresh program would.
	bool load_fresh()
	{
		wipe_world();
		strnfmt(player_base, sizeof(player_base), "Tester");
		process_player_name(TRUE);
		return load_player();
	}

	bool screen_says(cptr text)
	{
		for (int y = 0; y < 24; y++) {
			if (row(y).find(text) != std::string::npos) return true;
		}
		// Messages before a character exists are only shown, not kept.
		for (const hdl_call &c : hdl_calls()) {
			if (c.kind == HDL_TEXT && c.text.find(text) != std::string::npos) return true;
		}
		return false;
	}
};

TEST_F(SaveSafety, AKillAtAnyMomentLeavesAWholeSavefile)
{
	fill_world();
	turn = 1000;
	p_ptr->au = 1000;
	ASSERT_TRUE(save_player());

	// Each child saves again and again, each save with a new turn; it is
	// killed at a random moment. What is left must load, as one of the
	// saves it made.
	srand(12345);
	s32b last_seen = 1000;
	int cut_mid_write = 0;
	for (int round = 0; round < 40; round++) {
		// The child tells of its first whole save, so that every round
		// moves on however loaded the machine is.
		int told[2];
		ASSERT_EQ(pipe(told), 0);
		pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0) {
			close(told[0]);
			for (int i = 1; i < 100000; i++) {
				turn = last_seen + i;
				p_ptr->au = turn;
				save_player();
				if (i == 1) {
					(void)!write(told[1], "s", 1);
					close(told[1]);
				}
			}
			_exit(0);
		}
		close(told[1]);
		char byte;
		(void)!read(told[0], &byte, 1);
		close(told[0]);
		struct timespec wait = { 0, (long)(rand() % 50000) * 1000L };
		nanosleep(&wait, nullptr);
		kill(child, SIGKILL);
		int status = 0;
		waitpid(child, &status, 0);
		if (save_dir().count("Tester.new")) cut_mid_write++;
		// The list of characters is whole after any kill too.
		std::string list = slurp(at(DURNVEL_DIR_SAVE, "global.svg"));
		EXPECT_EQ(list.rfind("1Tester@", 0), 0u) << "round " << round << ": " << list;
		EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1) << "round " << round;

		ASSERT_TRUE(load_fresh()) << "round " << round;
		EXPECT_GE(turn, last_seen) << "round " << round;
		EXPECT_EQ(p_ptr->au, turn) << "round " << round;
		last_seen = turn;
	}
	// The kills did land inside saves, with a new file half written.
	EXPECT_GT(cut_mid_write, 5);
	EXPECT_GT(last_seen, 1000 + 20);
}

TEST_F(SaveSafety, TheEmergencyCopyIsPreferredThenRemoved)
{
	fill_world();
	turn = 2000;
	ASSERT_TRUE(save_player());
	std::string main_file = slurp(savefile);

	turn = 3000;
	panic_save = 1;
	ASSERT_TRUE(save_player());
	panic_save = 0;
	EXPECT_EQ(slurp(savefile), main_file);
	std::string pnc = std::string(savefile) + ".pnc";
	ASSERT_FALSE(slurp(pnc).empty());

	ASSERT_TRUE(load_fresh());
	EXPECT_EQ(turn, 3000);
	EXPECT_TRUE(slurp(pnc).empty());
	EXPECT_EQ(slurp(savefile), main_file);

	// A broken emergency copy gives way to the savefile.
	put_file(pnc, "broken");
	ASSERT_TRUE(load_fresh());
	EXPECT_EQ(turn, 2000);
}

TEST_F(SaveSafety, ANewCharacterIsNotGreetedWithAMissingSavefile)
{
	// A name nothing was saved under yet: a new character, said nothing about.
	strnfmt(player_base, sizeof(player_base), "Newcomer");
	process_player_name(TRUE);
	ASSERT_TRUE(save_dir().empty());
	reset_messages();
	hdl_clear_calls();
	EXPECT_TRUE(load_player());
	EXPECT_FALSE(character_loaded);
	EXPECT_TRUE(messages().empty());
	for (const hdl_call &c : hdl_calls())
		EXPECT_EQ(c.text.find("セーブファイル"), std::string::npos) << c.text;
	EXPECT_TRUE(save_dir().empty());
}

TEST_F(SaveSafety, AFailedSaveLeavesThePreviousSavefile)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::string before = slurp(savefile);
	// The new file cannot be made: the save directory is gone from under it.
	char keep[1024];
	strnfmt(keep, sizeof(keep), "%s", savefile);
	strnfmt(savefile, sizeof(savefile), "%s", (root + "nowhere/Tester").c_str());
	EXPECT_FALSE(save_player());
	strnfmt(savefile, sizeof(savefile), "%s", keep);
	EXPECT_EQ(slurp(savefile), before);
}

// A disk that fills during the save: the savefile and the list of
// characters are both left as they were, and nothing half written stays.
TEST_F(SaveSafety, AFullDiskLeavesTheSavefileAndTheListWhole)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::map<std::string, std::string> before = save_dir();
	ASSERT_TRUE(before.count("global.svg"));
	death = TRUE; // the list would now say so
	{
		full_disk disk(4096);
		EXPECT_FALSE(save_player());
	}
	death = FALSE;
	EXPECT_EQ(save_dir(), before);
}

TEST_F(SaveSafety, TruncatedFilesAreRefused)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::string good = slurp(savefile);
	std::vector<size_t> cuts = { 0, 1, 4, 5, 9, 17, 100, 273, 409, 1000, 5000, good.size() / 2, good.size() - 400, good.size() - 2 };
	for (size_t cut : cuts) {
		put_file(savefile, good.substr(0, cut));
		std::map<std::string, std::string> files = save_dir();
		EXPECT_FALSE(load_fresh()) << "cut at " << cut;
		EXPECT_EQ(save_dir(), files) << "cut at " << cut;
	}
	EXPECT_TRUE(screen_says("エラー("));
}

// Every option, window and setting the game keeps, as one text.
static std::string settings_image()
{
	std::string s;
	for (option_row *t : { option_info, cheat_info, autosave_info }) {
		for (option_row *r = t; r->desc; r++) s += (r->var && *r->var) ? '1' : '0';
	}
	for (u32b w : option_flag) s += " " + std::to_string(w);
	for (u32b w : window_flag) s += " " + std::to_string(w);
	s += format(" wizard %d delay %d warn %d freq %d", wizard, delay_factor, hitpoint_warn, autosave_freq);
	return s;
}

TEST_F(SaveSafety, ACutFileSwitchesNothingAndItsErrorWaitsForAKey)
{
	// A file that switches everything on: every option, the cheats, the
	// debug flag, every window, and messages that never wait.
	fill_world();
	for (option_row *t : { option_info, cheat_info, autosave_info }) {
		for (option_row *r = t; r->desc; r++) {
			if (r->var) *r->var = TRUE;
		}
	}
	auto_more = TRUE;
	wizard = TRUE;
	for (int i = 0; i < OPT_WINDOW_MAX; i++) window_flag[i] = window_mask[i];
	delay_factor = hitpoint_warn = 9;
	autosave_freq = 1000;
	ASSERT_TRUE(save_player());
	std::string good = slurp(savefile);
	ASSERT_GE(sf_blocks, 15);
	EXPECT_EQ((size_t)sf_block_end[sf_blocks - 1] + 1, good.size());

	// Every block's end and the bytes around it, the first bytes one by
	// one, and lengths spread over the whole file.
	std::set<size_t> cuts;
	for (int b = 0; b < sf_blocks; b++) {
		for (long d = -2; d <= 2; d++) cuts.insert((size_t)std::max(0L, sf_block_end[b] + d));
	}
	for (size_t c = 0; c < 300; c++) cuts.insert(c);
	for (size_t i = 1; i < 300; i++) cuts.insert(good.size() * i / 300);

	// (The last byte marks the end for a reader; the game stops before it.)
	for (size_t cut : cuts) {
		if (cut >= (size_t)sf_block_end[sf_blocks - 1]) continue;
		put_file(savefile, good.substr(0, cut));
		TermTest::SetUp();
		wipe_world();
		std::string before = settings_image();
		ASSERT_FALSE(load_fresh()) << "cut at " << cut;
		ASSERT_EQ(settings_image(), before) << "cut at " << cut;
		// The error was on the screen, with the file's name, while the
		// game waited for a key.
		bool told = false, named = false;
		for (const std::vector<std::string> &w : hdl_waits()) {
			for (const std::string &r : w) {
				told |= r.find("エラー(") != std::string::npos;
				named |= r.find(savefile) != std::string::npos;
			}
		}
		ASSERT_TRUE(told) << "cut at " << cut;
		ASSERT_TRUE(named) << "cut at " << cut;
	}
	// The whole file still loads, everything on.
	put_file(savefile, good);
	ASSERT_TRUE(load_fresh());
	EXPECT_TRUE(auto_more);
	EXPECT_TRUE(wizard);
}

TEST_F(SaveSafety, ForeignAndOtherVersionFilesAreRefused)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::string good = slurp(savefile);

	put_file(savefile, "This is not a savefile at all.\n");
	EXPECT_FALSE(load_fresh());
	EXPECT_TRUE(screen_says("エラー("));

	for (byte v : { 0, 36, 200 }) {
		std::string other = good;
		other[0] = (char)v;
		put_file(savefile, other);
		EXPECT_FALSE(load_fresh()) << "version " << (int)v;
	}
	EXPECT_TRUE(screen_says("のセーブファイルは読めません"));

	// A file whose turn is 0 is damaged.
	put_file(savefile, good);
	ASSERT_TRUE(load_fresh());
}

TEST_F(SaveSafety, CountsBeyondTheTablesAreRefusedWithTheirNames)
{
	// No messages: the race count then sits at a fixed place.
	fill_world();
	reset_messages();
	ASSERT_TRUE(save_player());
	std::string good = slurp(savefile);
	const size_t races_at = 5 + 12 + 256 + 136 + 2;
	ASSERT_EQ((byte)good[races_at] | ((byte)good[races_at + 1] << 8), max_r_idx);

	struct patch {
		size_t at;
		u16b value;
		cptr note;
	};
	const size_t lore = 59;
	const size_t kinds_at = races_at + 2 + (size_t)max_r_idx * lore;
	const size_t towns_at = kinds_at + 2 + max_k_idx;
	const patch cases[] = {
		{ races_at, (u16b)(max_r_idx + 1), "モンスターの種族が多すぎる" },
		{ kinds_at, (u16b)(max_k_idx + 1), "アイテムの種類が多すぎる" },
		{ towns_at, (u16b)(max_towns + 1), "町が多すぎる" },
		{ towns_at + 2, 21, "ランダムタウンのベースが違う" },
	};
	for (const patch &p : cases) {
		std::string bad = good;
		bad[p.at] = (char)(p.value & 0xFF);
		bad[p.at + 1] = (char)(p.value >> 8);
		put_file(savefile, bad);
		TermTest::SetUp();
		EXPECT_FALSE(load_fresh()) << p.note;
		EXPECT_TRUE(screen_says(p.note)) << p.note;
	}
}

TEST_F(SaveSafety, DamagedFilesNeverCrash)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::string good = slurp(savefile);
	srand(777);
	int loaded = 0;
	for (int round = 0; round < 300; round++) {
		std::string bad = good;
		int flips = 1 + rand() % 4;
		for (int i = 0; i < flips; i++) bad[(size_t)rand() % bad.size()] = (char)(rand() % 256);
		put_file(savefile, bad);
		if (load_fresh()) loaded++;
		// Whatever was read, the world is sound enough to wipe and use again.
		EXPECT_LE(o_max, max_o_idx);
		EXPECT_LE(m_max, max_m_idx);
		EXPECT_LE(cur_hgt, MAX_HGT);
		EXPECT_LE(cur_wid, MAX_WID);
	}
	// Most damage lands in places a savefile cannot check (a grid's light,
	// a monster's hit points), so most such files still load.
	EXPECT_GT(loaded, 0);
}

TEST_F(SaveSafety, ADeadCharacterKeepsTheWorldForTheNext)
{
	fill_world();
	death = TRUE;
	message_add(MESSAGE_GAME, "the dead one's last words", TERM_WHITE);
	ASSERT_TRUE(save_player());
	u16b lives = sf_lives;
	ASSERT_TRUE(load_fresh());
	EXPECT_EQ(message_num(), 0) << "the next character's history starts empty";
	EXPECT_EQ(turn, 0);
	EXPECT_FALSE(death);
	EXPECT_FALSE(character_loaded);
	EXPECT_EQ(sf_lives, lives + 1);
	EXPECT_EQ(random_artifacts[0].cost, 9999);
}

TEST_F(SaveSafety, ARefusedFileLeavesNothingForTheNextLoadToTripOn)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::string good = slurp(savefile);
	ASSERT_TRUE(load_fresh());
	std::vector<region> loaded = image();

	// The generator's place, then damage all over the level block, each
	// file refused or not; after each, the good file loads whole.
	std::vector<size_t> places = { 19, 20 };
	srand(4321);
	for (int i = 0; i < 60; i++) places.push_back(good.size() / 2 + (size_t)rand() % (good.size() / 2));
	for (size_t at : places) {
		std::string bad = good;
		bad[at] = (char)0xFF;
		if (at + 1 < bad.size()) bad[at + 1] = (char)0x7F;
		put_file(savefile, bad);
		load_fresh();
		put_file(savefile, good);
		ASSERT_TRUE(load_fresh()) << "after damage at " << at;
		ASSERT_EQ(differences(loaded, image()), "") << "after damage at " << at;
	}
}

TEST_F(SaveSafety, ThePanicExitWritesTheEmergencyCopyOnly)
{
	fill_world();
	ASSERT_TRUE(save_player());
	std::string main_file = slurp(savefile);
	character_generated = TRUE;
	character_saved = FALSE;
	p_ptr->chp = -5;
	death = TRUE;
	EXPECT_EXIT(exit_game_panic(), ::testing::ExitedWithCode(255), "");
	std::string pnc = std::string(savefile) + ".pnc";
	ASSERT_FALSE(slurp(pnc).empty());
	EXPECT_EQ(slurp(savefile), main_file);
	// The copy never records a death, and the next load prefers it.
	ASSERT_TRUE(load_fresh());
	EXPECT_TRUE(character_loaded);
	EXPECT_STREQ(died_from, "(緊急セーブ)");
	EXPECT_TRUE(slurp(pnc).empty());
}
