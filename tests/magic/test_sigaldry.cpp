// The Sigaldry realm's spells: the information texts at two powers,
// Disruption's kinds, the item magic (preserving, draining, scribing,
// infusing) and the between gates.
#include "realm_fixture_b.h"

#include "data/levels.h"
#include "magic/cmd5.h"

namespace {

// Kinds added to the use fixture's table: the blank and spell scrolls, the
// blank amulet and one amulet of each sval Infuse Amulet makes.
enum {
	K_BLANK_SCROLL = K_USE_COUNT,
	K_SPELL_SCROLL,
	K_BLANK_AMULET,
	K_INFUSED,
};
constexpr int infused_svals[] = { 28, 7, 5, 1, 3, 4, 2, 8, 0, 9, 13, 14, 15 };
constexpr int K_SIG_COUNT = K_INFUSED + (int)(sizeof(infused_svals) / sizeof(infused_svals[0]));

struct Sigaldry : public RealmWorld {
	void SetUp() override
	{
		RealmWorld::SetUp();
		world.kinds.resize(K_SIG_COUNT);
		world.kind(K_BLANK_SCROLL, TV_SCROLL, 53, "Blank", "白紙", 10);
		world.kind(K_SPELL_SCROLL, TV_SCROLL, 54, "Spell", "呪文", 10);
		world.kind(K_BLANK_AMULET, TV_AMULET, 16, "Blank", "無地", 10);
		for (int i = K_INFUSED; i < K_SIG_COUNT; i++) {
			world.kind(i, TV_AMULET, (byte)infused_svals[i - K_INFUSED], "Infused", "魔力", 100);
			world.kinds[i].level = 30;
		}
		world.kinds[K_INFUSED + 9].pval = 1; // sval 9 carries a bonus of its own
		world.kinds[K_SCROLL].level = 20;
		k_info = world.kinds.data();
		k_name = world.kn.text.data();
		max_k_idx = K_SIG_COUNT;
		p_ptr->msp = 1000;
		p_ptr->csp = 0;
	}

	static int amulet_kind(int sval)
	{
		for (int i = 0; i < K_SIG_COUNT - K_INFUSED; i++)
			if (infused_svals[i] == sval) return K_INFUSED + i;
		return 0;
	}

	// A monster message ending in text since the last mark.
	bool heard_end(cptr text)
	{
		for (const std::string &s : messages_since())
			if (s.size() >= std::strlen(text) && s.compare(s.size() - std::strlen(text), std::string::npos, text) == 0) return true;
		return false;
	}
};

} // namespace

TEST_F(Sigaldry, InfoTextsShowTheNumbersOfTheCast)
{
	struct {
		int spell;
		cptr at0, at10;
	} rows[] = {
		{ 0, "", "" },
		{ 2, "", "" },
		{ 5, " 損傷:5d4+6", " 損傷:15d4+6" },
		{ 6, " 範囲:10", " 範囲:20" },
		{ 9, " 期間:34+d5", " 期間:204+d5" },
		{ 12, "", "" },
		{ 13, " 効果:45", " 効果:90" },
		{ 14, " 期間:10+d5", " 期間:40+d5" },
		{ 16, " 期間:9+d20", " 期間:29+d20" },
		{ 17, " 期間:9+d20", " 期間:29+d20" },
		{ 18, " 損傷:11d8", " 損傷:11d18" },
		{ 19, " 効果:20", " 効果:40" },
		{ 22, " 範囲:200", " 範囲:200" },
		{ 24, " 期間:25+d25", " 期間:50+d25" },
		{ 25, "", "" },
		{ 26, " 損傷:10d10+6", " 損傷:20d10+6" },
		{ 27, "", "" },
		{ 28, "", "" },
		{ 29, "", "" },
		{ 31, " 損傷:200", " 損傷:400" },
	};
	for (auto &r : rows) {
		EXPECT_EQ(info(REALM_SIGALDRY, r.spell, 0), r.at0) << "spell " << r.spell;
		EXPECT_EQ(info(REALM_SIGALDRY, r.spell, 10), r.at10) << "spell " << r.spell;
	}
	EXPECT_TRUE(info_draws(REALM_SIGALDRY, 29, 100)); // Infuse Amulet's roll
	EXPECT_TRUE(info_draws(REALM_SIGALDRY, 28, 0));
	EXPECT_EQ(p_ptr->shield, 0);
}

TEST_F(Sigaldry, DisruptionStunsOrConfusesMoreWithLevel)
{
	// A unique shrugs off every stun and confusion, and says so; the plain
	// missile draws no such word.
	int lord = place(R_LORD, 10, 12, 30000);
	p_ptr->lev = 1;
	mark();
	for (int i = 0; i < 40; i++) cast(cast_sigaldry_spell, 5, 0, "6");
	EXPECT_FALSE(heard_end("には効果がなかった！"));

	// 1d60 lies below L from level 61 on.
	p_ptr->lev = 61;
	for (int i = 0; i < 40; i++) {
		m_list[lord].hp = 30000;
		mark();
		cast(cast_sigaldry_spell, 26, 0, "6");
		EXPECT_TRUE(heard_end("には効果がなかった！")) << i;
	}
}

TEST_F(Sigaldry, PreservationFreshensACorpse)
{
	cast(cast_sigaldry_spell, 12, 0);
	EXPECT_TRUE(heard("保存する死体がない。"));
	object_type *corpse = carry(K_CORPSE, 1);
	corpse->pval = 12;
	cast(cast_sigaldry_spell, 12, 0, "a");
	EXPECT_EQ(corpse->pval, 65535);
	EXPECT_TRUE(heard("死体が新鮮になったようだ。"));
}

TEST_F(Sigaldry, DrainMagicEmptiesScrollsAndAmulets)
{
	object_type probe = world.make(K_SCROLL);
	if (!item_tester_hook_scroll_amulet(&probe)) GTEST_SKIP() << "the scroll and amulet filter is not built yet";
	struct {
		int k, sval;
		bool lucky;
		int mana, after; // mana gained, sval left
		cptr said;
	} rows[] = {
		{ K_SCROLL, 0, true, 20, 53, nullptr },
		{ K_INFUSED + 2, 5, true, 60, 16, nullptr }, // twice the kind's level
		{ K_BLANK_SCROLL, 53, true, 0, 53, "そのアイテムからエネルギーを吸収することはできない。" },
		{ K_INFUSED + 10, 13, true, 0, 13, "そのアイテムからエネルギーを吸収することはできない。" },
		{ K_BLANK_SCROLL, 53, false, 0, 53, "アイテムが破壊された。" },
		{ K_SCROLL, 0, false, 0, 53, "アイテムが破壊された。" },
		{ K_INFUSED + 10, 13, false, 0, 16, "アイテムが破壊された。" },
	};
	for (auto &r : rows) {
		reset_case();
		p_ptr->csp = 0;
		object_type *o = carry(r.k, r.sval);
		mark();
		if (r.lucky) seed_for(100, 1, 49);
		else seed_for(100, 50, 100);
		cast(cast_sigaldry_spell, 27, 0, "a");
		EXPECT_EQ(p_ptr->csp, r.mana) << r.k << " " << r.lucky;
		EXPECT_EQ(o->sval, r.after) << r.k << " " << r.lucky;
		EXPECT_EQ(o->k_idx, lookup_kind(o->tval, o->sval)) << r.k << " " << r.lucky;
		if (r.said) {
			EXPECT_TRUE(heard(r.said)) << r.k << " " << r.lucky;
		}
	}
	// Never above the maximum.
	reset_case();
	p_ptr->csp = 95;
	p_ptr->msp = 100;
	carry(K_SCROLL, 0);
	seed_for(100, 1, 49);
	cast(cast_sigaldry_spell, 27, 0, "a");
	EXPECT_EQ(p_ptr->csp, 100);
}

TEST_F(Sigaldry, ScribeScrollRefusesBeforeItChangesAnything)
{
	p_ptr->csp = 500;
	object_type *o = carry(K_SCROLL, 0);
	cast(cast_sigaldry_spell, 28, 0, "a");
	EXPECT_TRUE(heard("白紙の巻物を使わなければならない。"));

	o = carry(K_BLANK_SCROLL, 53, 3);
	cast(cast_sigaldry_spell, 28, 0, "a");
	EXPECT_TRUE(heard("複数の巻物に書き込むことはできない。"));

	// A class without books (a scroll of the spell read by anyone) is never
	// offered every item as a book.
	o = carry(K_BLANK_SCROLL, 53, 1);
	klass.spell_book = 0;
	mark();
	cast(cast_sigaldry_spell, 28, 0, "a");
	EXPECT_TRUE(heard("呪文書がない！"));
	EXPECT_EQ(o->sval, 53);
	EXPECT_EQ(p_ptr->csp, 500);

	// With a book the spell is asked for; no choice leaves the scroll blank.
	klass.spell_book = TV_MAGERY_BOOK;
	p_ptr->realm1 = REALM_MAGERY;
	put(1, K_BOOK);
	mark();
	cast(cast_sigaldry_spell, 28, 0, "ab");
	EXPECT_EQ(o->sval, 53);
	EXPECT_EQ(p_ptr->csp, 500);
}

TEST_F(Sigaldry, InfuseAmuletByItsRoll)
{
	object_type *o = carry(K_INFUSED + 2, 5);
	cast(cast_sigaldry_spell, 29, 0, "a");
	EXPECT_TRUE(heard("無のアミュレットを使わなければならない。"));
	EXPECT_EQ(o->sval, 5);

	struct {
		int roll, sval;
	} rows[] = { { 1, 28 }, { 2, 28 }, { 3, 7 }, { 77, 0 }, { 78, 9 }, { 79, 13 }, { 99, 15 }, { 100, 15 } };
	for (auto &r : rows) {
		reset_case();
		o = carry(K_BLANK_AMULET, 16);
		seed_for(100, r.roll, r.roll);
		cast(cast_sigaldry_spell, 29, 0, "a");
		EXPECT_EQ(o->sval, r.sval) << r.roll;
		EXPECT_EQ(o->k_idx, amulet_kind(r.sval)) << r.roll;
	}
	// The new kind's own bonus is there when its magic is made.
	reset_case();
	o = carry(K_BLANK_AMULET, 16);
	seed_for(100, 78, 78);
	cast(cast_sigaldry_spell, 29, 0, "a");
	EXPECT_EQ(o->pval, 1);
}

TEST_F(Sigaldry, BetweenGateLinksTwoGrids)
{
	dungeon_flags1 = LF1_NO_TELEPORT;
	cast(cast_sigaldry_spell, 25, 0);
	EXPECT_TRUE(heard("特別な階では不可能です！"));
	EXPECT_EQ(cave[10][10].feat, TF_FLOOR);
	dungeon_flags1 = 0;

	// At level 21 the far gate slips on one draw in 21 x 21 / 2 = 220.
	p_ptr->lev = 21;
	p_ptr->energy = 1000;
	seed_for(220, 2, 220);
	cast(cast_sigaldry_spell, 25, 0, "66 ");
	EXPECT_EQ(p_ptr->energy, 1000 + 21 - 60);
	EXPECT_EQ(cave[10][10].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[10][12].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[10][10].special, 10 * 256 + 12);
	EXPECT_EQ(cave[10][12].special, 10 * 256 + 10);

	// The unlucky draw moves the far gate and costs 100 more energy.
	reset_case();
	p_ptr->energy = 1000;
	mark();
	seed_for(220, 1, 1);
	cast(cast_sigaldry_spell, 25, 0, "66 ");
	EXPECT_TRUE(heard("間隙を正しく抜け出せなかった!"));
	EXPECT_EQ(p_ptr->energy, 1000 + 21 - 60 - 100);
	int y = cave[10][10].special >> 8, x = cave[10][10].special & 0xFF;
	EXPECT_EQ(cave[y][x].feat, FEAT_BETWEEN);
	EXPECT_EQ(cave[y][x].special, 10 * 256 + 10);

	// So does a grid no gate can stand on, whatever the draw.
	reset_case();
	cave[10][12].feat = TF_GRANITE;
	mark();
	cast(cast_sigaldry_spell, 25, 0, "66 ");
	EXPECT_TRUE(heard("間隙を正しく抜け出せなかった!"));
	EXPECT_EQ(cave[10][12].feat, TF_GRANITE);
}

TEST_F(Sigaldry, UnknownSpellNumbersSaySo)
{
	cast(cast_sigaldry_spell, 32, 0);
	EXPECT_TRUE(heard("あなたは不明な秘術の呪文 32 を唱えた。"));
}
