// The spoiler files, made from the shipped tables into a scratch user
// directory: their headings, one entry per record, the paragraph writer's
// lines (at most 75 bytes, whole double-byte characters, no line opening
// with a character that may not begin one), a few entries word for word,
// and a file that cannot be written.
#include "support/full_disk.h"
#include "support/world_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/japanese.h"
#include "core/list-monster-flags.h"
#include "core/list-object-flags.h"
#include "core/list-tvals.h"
#include "core/option.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "platform/headless/main-hdl.h"
#include "debug/wizard1.h"
#include "magic/cmd7.h"
#include "object/object1.h"

namespace {

std::vector<std::string> split_lines(const std::string &text)
{
	std::vector<std::string> out;
	std::istringstream in(text);
	for (std::string l; std::getline(in, l);) out.push_back(l);
	return out;
}

bool starts_with(const std::string &text, const std::string &prefix)
{
	return text.compare(0, prefix.size(), prefix) == 0;
}

int count_of(const std::string &text, const std::string &what)
{
	int n = 0;
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) n++;
	return n;
}

// Whole double-byte characters only: no lead byte without its partner.
bool whole_characters(const std::string &line)
{
	for (size_t i = 0; i < line.size(); i++) {
		if (!iskanji(line[i])) continue;
		if (i + 1 >= line.size() || !iskanji_trail(line[i + 1])) return false;
		i++;
	}
	return true;
}

// A line opening with one of the characters the paragraph writer never
// puts first.
bool opens_badly(const std::string &line)
{
	for (cptr bad : { "。", "、", "ィ", "ー" })
		if (line.compare(0, 2, bad) == 0) return true;
	return false;
}

// The paragraph writer's rules over every line of a text.
void expect_paragraph_lines(const std::string &text, cptr what)
{
	int n = 0;
	for (const std::string &l : split_lines(text)) {
		n++;
		EXPECT_LE(l.size(), 75u) << what << " line " << n << ": " << l;
		EXPECT_TRUE(whole_characters(l)) << what << " line " << n << ": " << l;
		EXPECT_FALSE(opens_badly(l)) << what << " line " << n << ": " << l;
	}
}

} // namespace

class SpoilerTest : public WorldTest {
  protected:
	std::string dir;
	cptr old_user = nullptr;

	void SetUp() override
	{
		WorldTest::SetUp();
		char tmpl[] = "/tmp/durnvel-spoil-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		dir = std::string(tmpl) + "/";
		old_user = DURNVEL_DIR_USER;
		DURNVEL_DIR_USER = dir.c_str();
	}

	void TearDown() override
	{
		DURNVEL_DIR_USER = old_user;
		(void)!std::system(("rm -rf '" + dir + "'").c_str());
		english_monster = english_object = FALSE;
		WorldTest::TearDown();
	}

	std::string slurp(cptr name)
	{
		std::ifstream in(dir + name, std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		return ss.str();
	}

	bool exists(cptr name)
	{
		struct stat st;
		return stat((dir + name).c_str(), &st) == 0;
	}

	// Files of the directory, by name.
	std::vector<std::string> listing()
	{
		std::vector<std::string> out;
		std::string cmd = "ls -A '" + dir + "'";
		FILE *p = popen(cmd.c_str(), "r");
		char buf[512];
		while (p && fgets(buf, sizeof(buf), p)) {
			buf[strcspn(buf, "\n")] = '\0';
			out.push_back(buf);
		}
		if (p) pclose(p);
		return out;
	}

	bool said(const std::string &m)
	{
		for (const std::string &s : messages())
			if (s.find(m) != std::string::npos) return true;
		return false;
	}

	// What the writers print, written into a scratch file through fn.
	template <typename F> static std::string written(F fn)
	{
		fff = std::tmpfile();
		fn();
		std::fflush(fff);
		std::rewind(fff);
		std::string out;
		char buf[4096];
		for (size_t n; (n = std::fread(buf, 1, sizeof(buf), fff)) > 0;) out.append(buf, n);
		std::fclose(fff);
		fff = nullptr;
		return out;
	}
};

TEST_F(SpoilerTest, MenuWritesEverySpoilerFile)
{
	size_t base = hdl_waits().size();
	bool kept_bell = ring_bell;
	ring_bell = TRUE;
	int bells = hdl_noise;
	// Keys typed one at a time, so the screen is caught at each wait. An
	// unknown key only rings the bell; Escape leaves.
	for (cptr k = "1234567\033"; *k; k++) {
		hdl_feed_pause(1000);
		hdl_feed_key((byte)*k);
	}
	do_cmd_spoilers();
	ring_bell = kept_bell;
	EXPECT_EQ(hdl_noise, bells + 1);
	for (cptr f : { "obj-desc.spo", "artifact.spo", "mon-desc.spo", "mon-info.spo", "ess-info.spo", "spell.spo" }) {
		EXPECT_TRUE(exists(f)) << f;
		EXPECT_GT(slurp(f).size(), 1000u) << f;
	}
	// Only the six files: no fresh file is left beside them.
	EXPECT_EQ(listing().size(), 6u);
	EXPECT_TRUE(said("スポイラーファイルの作成に成功しました。"));

	// The menu as it waited for its first key.
	ASSERT_GT(hdl_waits().size(), base);
	const std::vector<std::string> &screen = hdl_waits()[base];
	EXPECT_EQ(rtrim_cells(screen[2]), "スポイラーファイル作成");
	EXPECT_EQ(rtrim_cells(screen[5]), "     (1) 簡潔なアイテム情報 (obj-desc.spo)");
	EXPECT_EQ(rtrim_cells(screen[9]), "     (5) 簡潔なエッセンス情報 (ess-info.spo)");
	EXPECT_EQ(rtrim_cells(screen[10]), "     (6) 簡潔な呪文情報 (spell.spo)");
	EXPECT_EQ(rtrim_cells(screen[18]).compare(0, 9, "コマンド:"), 0);
}

// ---- The paragraph writer ----

TEST_F(SpoilerTest, ParagraphWriterBreaksLines)
{
	std::string word(80, 'x');
	std::string kanji;
	for (int i = 0; i < 50; i++) kanji += "漢";

	struct row {
		std::string in;
		std::vector<std::string> lines;
	};
	std::vector<row> rows = {
		// A word longer than a line is cut at 75 bytes.
		{ word, { std::string(75, 'x'), std::string(5, 'x') } },
		// Before a double-byte character, at 74.
		{ std::string(74, 'a') + "漢字", { std::string(74, 'a'), "漢字" } },
		// A trail byte that looks like a lead byte ("字") still ends its
		// character on this line.
		{ std::string(73, 'a') + "字", { std::string(73, 'a') + "字" } },
		// A double-byte character may begin a line, so the last one goes over.
		{ std::string(73, 'a') + "漢字", { std::string(73, 'a'), "漢字" } },
		// At the last blank, which is dropped.
		{ std::string(60, 'a') + " " + std::string(20, 'b'), { std::string(60, 'a'), std::string(20, 'b') } },
		// Japanese breaks between characters, never inside one.
		{ kanji, { kanji.substr(0, 72), kanji.substr(72) } },
		// A character that may not begin a line stays with the one before.
		{ kanji.substr(0, 74) + "。", { kanji.substr(0, 72), "漢。" } },
		{ std::string(75, 'a') + "ー", { std::string(74, 'a'), "aー" } },
		// A newline ends the line; other control bytes are blanks, and so is
		// a lead byte without its partner.
		{ "ab\ncd\te", { "ab", "cd e" } },
		{ "ab\x88\ncd", { "ab ", "cd" } },
	};
	for (const row &r : rows) {
		std::string out = written([&] {
			spoil_out(r.in.c_str());
			spoil_out(nullptr);
		});
		std::vector<std::string> lines = split_lines(out);
		// The paragraph ends in an empty line.
		ASSERT_FALSE(lines.empty());
		EXPECT_EQ(lines.back(), "");
		lines.pop_back();
		EXPECT_EQ(lines, r.lines) << r.in;
		expect_paragraph_lines(out, r.in.c_str());
	}
}

TEST_F(SpoilerTest, ListsWrapAfterTheirSeparator)
{
	cptr commas[] = { "aaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbb", "cccccccccccccccccccc", "dddddddddddddddddddd", "" };
	EXPECT_EQ(written([&] { spoiler_outlist("耐性 :", commas, ','); }),
		"    耐性 : aaaaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbb, \n"
		"      cccccccccccccccccccc, dddddddddddddddddddd\n");
	cptr semis[] = { "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "cccc", "" };
	EXPECT_EQ(written([&] { spoiler_outlist("", semis, ';'); }),
		"    aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa; bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
		"    cccc\n");
	cptr none[] = { "" };
	EXPECT_EQ(written([&] { spoiler_outlist("免疫 :", none, ','); }), "");
}

// ---- The files ----

TEST_F(SpoilerTest, ObjectKindsByGroup)
{
	ASSERT_EQ(spoil_obj_desc("obj-desc.spo"), 0);
	std::string text = slurp("obj-desc.spo");
	std::vector<std::string> lines = split_lines(text);
	ASSERT_GT(lines.size(), 10u);
	EXPECT_EQ(lines[0], "Spoiler File -- Basic Items (1.0.0)");
	EXPECT_EQ(lines[3], "Description" + std::string(41, ' ') + "Dam/AC    Wgt  Lev     Cost");
	EXPECT_EQ(lines[4], std::string(40, '-') + std::string(12, ' ') + "------    ---  ---     ----");
	// The cheapest kind of the first group, its weight in kilograms as the
	// store shows it.
	EXPECT_NE(text.find("\n\n射撃物\n\n     丸い小石" + std::string(37, ' ') + "     1d2   0.20    0        1\n"),
		std::string::npos);


	// Every kind of a listed class but the artifact-only ones, once each.
	int expected = 0;
	std::vector<int> tvals = { TV_SHOT, TV_ARROW, TV_BOLT, TV_BOW, TV_BOOMERANG, TV_INSTRUMENT, TV_SWORD, TV_POLEARM,
		TV_HAFTED, TV_AXE, TV_DIGGING, TV_MSTAFF, TV_SOFT_ARMOR, TV_HARD_ARMOR, TV_DRAG_ARMOR, TV_CLOAK, TV_SHIELD,
		TV_HELM, TV_CROWN, TV_GLOVES, TV_BOOTS, TV_TOOL, TV_AMULET, TV_RING, TV_SCROLL, TV_POTION, TV_POTION2,
		TV_FOOD, TV_ROD_MAIN, TV_ROD, TV_WAND, TV_STAFF, TV_RUNE1, TV_RUNE2, TV_BATERIE, TV_CHEST, TV_PARCHEMENT,
		TV_SPIKE, TV_LITE, TV_FLASK, TV_FIRESTONE, TV_BOTTLE, TV_SKELETON };
	for (int t = TV_VALARIN_BOOK; t <= TV_SPIRIT_BOOK; t++) tvals.push_back(t);
	bool insta = false;
	for (int k = 1; k < max_k_idx; k++) {
		bool listed = false;
		for (int t : tvals) listed |= (k_info[k].tval == t);
		if (!listed) continue;
		if (k_info[k].flags3 & TR3_INSTA_ART) insta = true;
		else expected++;
	}
	EXPECT_TRUE(insta) << "no artifact-only kind to leave out";
	int entries = 0;
	for (size_t i = 5; i < lines.size(); i++) entries += lines[i].compare(0, 5, "     ") == 0;
	EXPECT_EQ(entries, expected);

	// Groups in order.
	size_t last = 0;
	for (cptr h : { "\n\n射撃物\n\n", "\n\n武器\n\n", "\n\n防具（体）\n\n", "\n\n魔法書 (精神)\n\n", "\n\nその他\n\n" }) {
		size_t at = text.find(h);
		ASSERT_NE(at, std::string::npos) << h;
		EXPECT_GT(at, last) << h;
		last = at;
	}

	// Within a group, by value and then level.
	for (size_t i = 6; i < lines.size(); i++) {
		if (lines[i].compare(0, 5, "     ") || lines[i - 1].compare(0, 5, "     ")) continue;
		long v1 = std::atol(lines[i - 1].c_str() + lines[i - 1].size() - 9);
		long v2 = std::atol(lines[i].c_str() + lines[i].size() - 9);
		EXPECT_LE(v1, v2) << lines[i];
		if (v1 == v2) {
			int l1 = std::atoi(lines[i - 1].substr(lines[i - 1].size() - 14, 5).c_str());
			int l2 = std::atoi(lines[i].substr(lines[i].size() - 14, 5).c_str());
			EXPECT_LE(l1, l2) << lines[i];
		}
	}
}

TEST_F(SpoilerTest, ArtifactsWithWhatTheyGive)
{
	byte kept[256] = {};
	for (int a = 1; a < max_a_idx && a < 256; a++) kept[a] = a_info[a].cur_num;

	ASSERT_EQ(spoil_artifact("artifact.spo"), 0);
	std::string text = slurp("artifact.spo");
	std::vector<std::string> lines = split_lines(text);
	ASSERT_GT(lines.size(), 4u);
	EXPECT_EQ(lines[0], "Artifact Spoilers for Kestrune Version 1.0.0");
	EXPECT_EQ(lines[1], std::string(lines[0].size(), '-'));
	for (cptr h : { "\n\n\n刃のついた武器\n--------------\n\n", "\n\n\n矢/弾\n-----\n\n", "\n\n\n指輪\n----\n\n" })
		EXPECT_NE(text.find(h), std::string::npos) << h;

	// One entry per artifact of a listed class, each ending with its line of
	// level, rarity, weight and cost.
	const int tvals[] = { TV_SWORD, TV_POLEARM, TV_HAFTED, TV_AXE, TV_MSTAFF, TV_BOW, TV_SHOT, TV_ARROW, TV_BOLT,
		TV_BOOMERANG, TV_INSTRUMENT, TV_SOFT_ARMOR, TV_HARD_ARMOR, TV_DRAG_ARMOR, TV_CLOAK, TV_SHIELD, TV_HELM, TV_CROWN,
		TV_GLOVES, TV_BOOTS, TV_LITE, TV_AMULET, TV_RING };
	int expected = 0;
	for (int a = 1; a < max_a_idx; a++) {
		bool listed = false;
		for (int t : tvals) listed |= (a_info[a].tval == t);
		if (listed && a_info[a].name && spoiler_find_kind(a_info[a].tval, a_info[a].sval)) expected++;
	}
	EXPECT_GT(expected, 50);
	EXPECT_EQ(count_of(text, "\n    階 "), expected);
	// Only what gives light says so, in the words of its own description:
	// a light source its radius and whether it burns fuel, anything else
	// that shines its glow. A weapon that gives no light says nothing.
	int lights = 0;
	for (int a = 1; a < max_a_idx; a++) {
		const artifact_type *a_ptr = &a_info[a];
		if (a_ptr->tval == TV_LITE && a_ptr->name && spoiler_find_kind(a_ptr->tval, a_ptr->sval)) lights++;
	}
	EXPECT_GT(lights, 0);
	EXPECT_EQ(count_of(text, "明かり(半径 "), lights);
	EXPECT_EQ(count_of(text, "燃料補給によって明かり"), 0) << "no artifact light burns fuel";
	EXPECT_GT(count_of(text, "それは明かりを授ける。"), 0);
	for (const std::string &l : lines) EXPECT_TRUE(whole_characters(l)) << l;
	EXPECT_NE(text.find("\n★ダガー『熾火の牙』 (1d4) (+10,+12)\n"
			    "    +2 の修正 : 器用\n"
			    "    焼棄の武器\n"
			    "    耐性 : 火\n"
			    "    発動可能 : ファイア・ボルト(9d8) : 8+d8 ターン毎\n"
			    "    階 15, 稀少度 15, 重さ 0.60 kg, ＄ 12000\n\n"),
		std::string::npos);

	// Writing the file makes no artifact: each can still be found.
	for (int a = 1; a < max_a_idx && a < 256; a++) EXPECT_EQ(a_info[a].cur_num, kept[a]) << a;
}

TEST_F(SpoilerTest, MonsterTable)
{
	ASSERT_EQ(spoil_mon_desc("mon-desc.spo"), 0);
	std::vector<std::string> lines = split_lines(slurp("mon-desc.spo"));
	ASSERT_GT(lines.size(), 6u);
	EXPECT_EQ(lines[0], "Monster Spoilers for Kestrune Version 1.0.0");
	EXPECT_EQ(lines[1], "------------------------------------------");
	EXPECT_EQ(lines[3], "Name                                     Lev Rar   Spd      Hp  Ac  Visual Info");
	EXPECT_EQ(lines[4], "----                                     --- ---   ---      --  --  -----------");

	int named = 0;
	for (int r = 1; r <= max_r_idx - 2; r++) named += r_info[r].name != 0;
	// The races, then one empty line.
	ASSERT_EQ(lines.size(), 5u + named + 1);
	EXPECT_EQ(lines.back(), "");
	for (int i = 0; i < named; i++) {
		const std::string &l = lines[5 + i];
		EXPECT_TRUE(whole_characters(l)) << l;
		// No experience column: the line ends with the appearance.
		EXPECT_LE(l.size(), 80u) << l;
		EXPECT_EQ(l.back(), '\'') << l;
	}

	// A unique in full, taken from its record.
	int u = find_race(RF1_UNIQUE, 0, 0, 0);
	ASSERT_GT(u, 0);
	const monster_race *r_ptr = &r_info[u];
	std::string name = std::string("[U] ") + (r_name + r_ptr->jname);
	bool found = false;
	for (const std::string &l : lines) found |= l.compare(0, name.size(), name) == 0;
	EXPECT_TRUE(found) << name;

	// The English names when the option says so.
	english_monster = TRUE;
	ASSERT_EQ(spoil_mon_desc("mon-desc.spo"), 0);
	name = std::string("[U] ") + (r_name + r_ptr->name);
	found = false;
	for (const std::string &l : split_lines(slurp("mon-desc.spo"))) found |= l.compare(0, name.size(), name) == 0;
	EXPECT_TRUE(found) << name;
}

TEST_F(SpoilerTest, MonsterProse)
{
	ASSERT_EQ(spoil_mon_info("mon-info.spo"), 0);
	std::string text = slurp("mon-info.spo");
	// The header and the first race word for word.
	EXPECT_TRUE(starts_with(text, "Monster Spoilers for Kestrune Version 1.0.0\n"
		"------------------------------------------\n\n"
		"老いた灯り番/Doddering lamplighter  (青灰色 't')\n"
		"=== 番号:1  階:0  稀少度:2  スピード:+0  HP:1d8  AC:4  経験値:1\n"
		"腰の曲がった灯り番。油壺を抱えたまま、街灯の下で居眠りばかりしている。こ\n"
		"のモンスターは普通に動いている。彼が通常より深い階に現れることはない。彼\n"
		"は侵入者を幾分注意深く見ており、 200 フィート先から侵入者に気付くことがあ\n"
		"る。彼は 1d3のダメージで殴って攻撃する。\n\n"
		"酔っぱらい/"))
		<< text.substr(0, 600);
	// One paragraph per race, in order.
	int races = max_r_idx - 2;
	EXPECT_EQ(count_of(text, "=== 番号:"), races);
	size_t last = 0;
	for (int r = 1; r <= races; r += 97) {
		size_t at = text.find(std::string("=== 番号:") + std::to_string(r) + "  ");
		ASSERT_NE(at, std::string::npos) << r;
		EXPECT_GE(at, last) << r;
		last = at;
	}
	expect_paragraph_lines(text, "mon-info.spo");

	// A female race is "彼女".
	int f = find_race(RF1_FEMALE, 0, 0, 0);
	ASSERT_GT(f, 0);
	size_t at = text.find(std::string("=== 番号:") + std::to_string(f) + "  ");
	size_t end = text.find("=== 番号:", at + 1);
	std::string para = text.substr(at, end - at);
	EXPECT_NE(para.find("彼女は侵入者"), std::string::npos) << para;
	// One of neither sex is "それ".
	int n = find_race(0, 0, 0, RF1_MALE | RF1_FEMALE);
	ASSERT_GT(n, 0);
	at = text.find(std::string("=== 番号:") + std::to_string(n) + "  ");
	end = text.find("=== 番号:", at + 1);
	EXPECT_NE(text.substr(at, end - at).find("それは侵入者"), std::string::npos);
	// Breaths alone end with the chance.
	std::string flat;
	for (char c : text)
		if (c != '\n') flat += c;
	EXPECT_NE(flat.find("吐くことがある(確率:約1/"), std::string::npos);
}

TEST_F(SpoilerTest, MonsterParagraphWordForWord)
{
	// A race of known numbers on the first row, written alone.
	monster_race kept = r_info[1];
	monster_race *r_ptr = &r_info[1];
	r_ptr->flags1 = RF1_MALE | RF1_DROP_60 | RF1_ONLY_GOLD;
	r_ptr->flags2 = RF2_OPEN_DOOR | RF2_BASH_DOOR;
	r_ptr->flags3 = RF3_EVIL | RF3_ORC;
	r_ptr->flags4 = RF4_BR_FIRE;
	r_ptr->flags5 = RF5_BO_FIRE;
	r_ptr->flags6 = r_ptr->flags7 = r_ptr->flags8 = r_ptr->flags9 = 0;
	// No frequency: the chance is left out, nothing divides by zero.
	r_ptr->freq_inate = r_ptr->freq_spell = 0;
	r_ptr->level = 5;
	r_ptr->rarity = 1;
	r_ptr->speed = 110;
	r_ptr->hdice = 3;
	r_ptr->hside = 8;
	r_ptr->ac = 12;
	r_ptr->mexp = 7;
	r_ptr->sleep = 30;
	r_ptr->aaf = 20;
	r_ptr->d_attr = 4;
	r_ptr->d_char = 'o';
	for (monster_blow &b : r_ptr->blow) b = monster_blow{};
	r_ptr->blow[0] = monster_blow{ 1, 1, 1, 8 };
	r_ptr->blow[1] = monster_blow{ 6, 0, 2, 1 };
	r_ptr->text = 0;

	// The paragraph of race 1 alone: the file's other races are left out.
	u16b kept_max = max_r_idx;
	max_r_idx = 3;
	errr err = spoil_mon_info("one.spo");
	max_r_idx = kept_max;
	*r_ptr = kept;
	ASSERT_EQ(err, 0);

	std::string para = slurp("one.spo");
	std::string expect = std::string("Monster Spoilers for Kestrune Version 1.0.0\n------------------------------------------\n\n") +
		(r_name + kept.jname) + "/" + (r_name + kept.name) + "  (赤 'o')\n";
	ASSERT_EQ(para.compare(0, expect.size(), expect), 0) << para;
	std::string body = para.substr(expect.size());
	std::string flat;
	for (char c : body)
		if (c != '\n') flat += c;
	EXPECT_EQ(flat,
		"=== 番号:1  階:5  稀少度:1  スピード:+0  HP:3d8  AC:12  経験値:7"
		"この邪悪なるオークは普通に動いている。"
		"彼は火炎のブレスを吐くことがあり、なおかつ魔法を使うことができ、ファイア・ボルトの呪文を唱えることがある。"
		"彼はドアを開け、ドアを打ち破る。"
		"彼は侵入者をほんの少しは見ており、 200 フィート先から侵入者に気付くことがある。"
		"彼は一つの財宝を持っていることがある。"
		"彼は 1d8のダメージで殴って攻撃し、 2のダメージで噛む。");
	expect_paragraph_lines(body, "one race");
}

TEST_F(SpoilerTest, EssencesAndWhatTheyMake)
{
	ASSERT_EQ(spoil_bateries("ess-info.spo"), 0);
	std::string text = slurp("ess-info.spo");
	EXPECT_TRUE(starts_with(text, "Essence Spoiler for Kestrune Version 1.0.0\n" + std::string(42, '-') + "\n\n\n"
		"毒のエッセンス :\n"
		"作成可能なアイテム:\n"
		"- 毒殺のソード (8 エッセンス)\n"
		"- 毒殺の鈍器 (8 エッセンス)\n"
		"- 毒殺のポールアーム (8 エッセンス)\n"
		"- 毒殺の斧 (8 エッセンス)\n\n"
		"- 空きビン を 毒薬 に変換 (1 エッセンス)\n"
		"- 素木の魔法棒 を 悪臭雲の魔法棒 に変換 (1 エッセンス)\n"
		"- 悪臭雲の魔法棒 に 1 回分を充填 (1 エッセンス)\n"
		"- 無地の指輪 を 耐火耐冷の指輪 に変換 (4 エッセンス)\n\n"
		"---------------------------------------\n\n"
		"衝撃のエッセンス :\n"))
		<< text.substr(0, 600);
	int rows = 0;
	for (const alchemist_recipe_row &r : alchemist_recipes) rows += r.essence != 0;
	EXPECT_EQ(rows, 18);
	EXPECT_EQ(count_of(text, "のエッセンス :\n作成可能なアイテム:\n"), rows);
	EXPECT_EQ(count_of(text, "\n---------------------------------------\n"), rows);
	// Every recipe of the table, each kind and ego found in the tables.
	// A wand or staff made again of its own kind is charged, not changed.
	int egos = 0, items = 0, charges = 0;
	for (const alchemist_recipe_row &r : alchemist_recipes) {
		for (const alchemist_ego_recipe &e : r.ego) egos += e.ego != 0;
		for (const alchemist_item_recipe &i : r.item) {
			if (!i.tval) continue;
			items++;
			if (i.tval != i.result_tval || i.sval != i.result_sval) continue;
			charges++;
			EXPECT_TRUE(i.tval == TV_WAND || i.tval == TV_STAFF) << (int)i.tval << " " << (int)i.sval;
		}
	}
	EXPECT_GT(charges, 0);
	// One line each (a long one goes on over the next line).
	EXPECT_EQ(count_of(text, "\n- "), egos + items);
	EXPECT_EQ(count_of(text, " に変換 ("), items - charges);
	EXPECT_EQ(count_of(text, " に 1 回分を充填 ("), charges);
	for (const std::string &l : split_lines(text)) {
		size_t wo = l.find(" を "), ni = l.find(" に変換");
		if (l.compare(0, 2, "- ") || wo == std::string::npos || ni == std::string::npos) continue;
		EXPECT_NE(l.substr(2, wo - 2), l.substr(wo + 4, ni - wo - 4)) << l;
	}
	expect_paragraph_lines(text, "ess-info.spo");
}

TEST_F(SpoilerTest, SpellsOfEveryRealm)
{
	ASSERT_EQ(spoil_spells("spell.spo"), 0);
	std::string text = slurp("spell.spo");
	EXPECT_TRUE(starts_with(text, "Spell Spoiler for Kestrune Version 1.0.0\n" + std::string(40, '-') + "\n\n\n神霊\n----\n\n"))
		<< text.substr(0, 200);
	// A spell with its effect text and description.
	EXPECT_NE(text.find("\nb) 光の召喚                       1    1  20% 半径:1\n"
			    "   周囲を照らす。術者が成長するほど広い範囲を照らす。\n"),
		std::string::npos);
	EXPECT_EQ(count_of(text, "\n" + std::string(78, '-') + "\n\n"), 16);
	// One heading per book of the tables.
	int books = 0;
	for (int k = 1; k < max_k_idx; k++) books += k_info[k].tval >= TV_VALARIN_BOOK && k_info[k].tval <= TV_SPIRIT_BOOK;
	EXPECT_EQ(count_of(text, "   名前                          Lv   MP 失率 効果\n"), books);
	for (const std::string &l : split_lines(text)) EXPECT_TRUE(whole_characters(l)) << l;
}

// ---- A file that cannot be written ----

TEST_F(SpoilerTest, FileThatCannotBeMade)
{
	std::string gone = dir + "missing/";
	DURNVEL_DIR_USER = gone.c_str();
	EXPECT_EQ(spoil_obj_desc("obj-desc.spo"), -1);
	EXPECT_TRUE(said("obj-desc.spo: スポイラーファイルを作成できません。"));
	DURNVEL_DIR_USER = dir.c_str();
}

TEST_F(SpoilerTest, FileThatCannotBeFinishedKeepsTheOldOne)
{
	{
		std::ofstream old(dir + "mon-info.spo");
		old << "the old file\n";
	}
	{
		full_disk disk(4096);
		EXPECT_EQ(spoil_mon_info("mon-info.spo"), -1);
	}
	EXPECT_TRUE(said("mon-info.spo: スポイラーファイルを書き込めませんでした。"));
	EXPECT_EQ(slurp("mon-info.spo"), "the old file\n");
	EXPECT_EQ(listing().size(), 1u);
	EXPECT_FALSE(said("スポイラーファイルの作成に成功しました。"));
}
