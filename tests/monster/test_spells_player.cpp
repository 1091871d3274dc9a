// Monster spells at the character: the table's rows, each kind of spell's
// effect after the character's defences and its text in both languages,
// the reasons a monster does not cast, failure and anti-magic, and lore.
#include "spells_fixture.h"

#include "core/z-form.h"
#include "player/xtra2.h"

namespace {

// Every test here runs with stupid_monsters on, so a caster given a single spell flag casts
// exactly that spell. Tests about choice, failure or refusal must switch it off themselves.
struct SpellsAtPlayer : public SpellWorld {
	void SetUp() override
	{
		SpellWorld::SetUp();
		stupid_monsters = TRUE; // one spell each: no choice, no failure
	}
};

} // namespace

TEST(SpellTable, EachRowSitsAtItsFlagsBit)
{
	for (int i = 0; i < MS_COUNT; i++) {
		// The table runs through three 32-bit flag words in a row, so the bit starts again every
		// 32 rows: row 33 carries 1 << 1, in the second word.
		EXPECT_EQ(monster_spells[i].flag, 1UL << (i % 32)) << "row " << i;
		EXPECT_EQ(monster_spell_row(MS_FIRST + i), &monster_spells[i]);
	}
	// Numbers one below and one past the table must give null, not a pointer outside the array.
	EXPECT_EQ(monster_spell_row(MS_FIRST - 1), nullptr);
	EXPECT_EQ(monster_spell_row(MS_FIRST + MS_COUNT), nullptr);
}

// Casts each row of the table once per language and compares what was said with the row's own
// text. Spells leave marks on the character, so position, points and conditions are put back
// before every row.
TEST_F(SpellsAtPlayer, EverySpellAnnouncesItselfInBothLanguages)
{
	p_ptr->csp = p_ptr->msp = 100; // something to drain
	for (int lang = 0; lang < 2; lang++) {
		english_monster = lang == 1;
		cptr name = lang ? "Cave orc" : "洞窟オーク";
		for (int i = 0; i < MS_COUNT; i++) {
			const monster_spell *s = &monster_spells[i];
			wipe_m_list();
			place_player(10, 10);
			// A caster refuses while leaving is set, so a spell that sets it must not silence the
			// rows after it.
			p_ptr->leaving = FALSE;
			p_ptr->chp = 5000;
			// With no mana left the drain says nothing, and its row would find no text.
			p_ptr->csp = 100;
			p_ptr->csane = p_ptr->msane;
			death = FALSE;
			set_blind(0);
			set_paralyzed(0);
			set_image(0); // the name is no hallucination's
			u32b f[3] = {};
			// The row number picks both word and bit: row 33 sets f[1] to its flag, which caster()
			// takes as the second flag word.
			f[i / 32] = s->flag;
			int m = caster(f[0], f[1], f[2]);
			// A fresh history each time: a full one keeps no count of what is new.
			reset_messages();
			seen = 0;
			EXPECT_TRUE(make_attack_spell(m)) << "spell " << MS_FIRST + i;
			// Rows of this kind still report a cast, so the turn is spent, but they must leave no
			// message.
			if (s->kind == MSK_NONE) {
				EXPECT_TRUE(messages_since().empty()) << "spell " << MS_FIRST + i;
				continue;
			}
			char want[200];
			// The row's text is itself the format: the caster's name fills the first slot, and a
			// text with only one slot leaves the second argument unread.
			strnfmt(want, sizeof(want), s->seen, name, "仲間");
			EXPECT_TRUE(said(want)) << "spell " << MS_FIRST + i << ": " << want;
		}
	}
}

// A resistance leaves a third, rounded up: the breath falls from 100 to 34, and the fire bolt's
// range from 19-82 to 7-28. Immunity leaves 0, yet the spell is still announced.
TEST_F(SpellsAtPlayer, DamageAfterTheCharactersDefences)
{
	struct row {
		u32b f4, f5, f6;
		// A pointer to member lets a row name the one defence it switches on; the loop clears it
		// again so that it cannot soften the next row.
		s8b player_type::*defence; // set for this row, or null
		int lo, hi; // hit points lost
		cptr text; // after the caster's name
	};
	// A level 30 caster with 300 hit points.
	const row rows[] = {
		{ RF4_BR_FIRE, 0, 0, nullptr, 100, 100, "が火炎のブレスを吐いた。" },
		{ RF4_BR_FIRE, 0, 0, &player_type::resist_fire, 34, 34, "が火炎のブレスを吐いた。" },
		{ RF4_BR_FIRE, 0, 0, &player_type::immune_fire, 0, 0, "が火炎のブレスを吐いた。" },
		{ RF4_BR_COLD, 0, 0, &player_type::resist_cold, 34, 34, "が冷気のブレスを吐いた。" },
		{ RF4_BR_ELEC, 0, 0, nullptr, 100, 100, "が稲妻のブレスを吐いた。" },
		{ RF4_ARROW_3, 0, 0, nullptr, 5, 30, "が矢を放った。" },
		{ 0, RF5_BO_FIRE, 0, nullptr, 19, 82, "がファイア・ボルトの呪文を唱えた。" },
		{ 0, RF5_BO_FIRE, 0, &player_type::resist_fire, 7, 28, "がファイア・ボルトの呪文を唱えた。" },
		{ 0, RF5_BA_FIRE, 0, nullptr, 11, 115, "がファイア・ボールの呪文を唱えた。" },
		{ 0, RF5_BO_COLD, 0, nullptr, 16, 58, "がアイス・ボルトの呪文を唱えた。" },
		{ 0, RF5_MISSILE, 0, nullptr, 12, 22, "がマジック・ミサイルの呪文を唱えた。" },
		{ 0, RF5_CAUSE_4, 0, nullptr, 15, 225, "があなたを指さして「死ね！」と叫んだ。" },
		{ 0, RF5_CAUSE_1, 0, nullptr, 3, 24, "があなたを指さして呪った。" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.text);
		int m = caster(r.f4, r.f5, r.f6);
		if (r.defence) p_ptr->*r.defence = TRUE;
		// Far more than any row can take, so the character survives and the loss is a plain
		// subtraction.
		p_ptr->chp = 5000;
		mark();
		EXPECT_TRUE(make_attack_spell(m));
		int lost = 5000 - p_ptr->chp;
		EXPECT_GE(lost, r.lo);
		EXPECT_LE(lost, r.hi);
		EXPECT_TRUE(heard((std::string("洞窟オーク") + r.text).c_str()));
		if (r.defence) p_ptr->*r.defence = FALSE;
		delete_monster_idx(m);
		// The row's only monster is gone, so the list's end goes back to 1 and the next row starts
		// from an empty list.
		m_max = 1;
	}
}

// The same monster is named both ways without being placed again, so the name must be looked up at
// the time of the cast.
TEST_F(SpellsAtPlayer, TheCastersNameFollowsTheLanguage)
{
	int m = caster(RF4_BR_FIRE, 0, 0);
	english_monster = TRUE;
	mark();
	make_attack_spell(m);
	EXPECT_TRUE(heard("Cave orcが火炎のブレスを吐いた。"));
	english_monster = FALSE;
	mark();
	make_attack_spell(m);
	EXPECT_TRUE(heard("洞窟オークが火炎のブレスを吐いた。"));
}

TEST_F(SpellsAtPlayer, TheBlindCharacterHearsTheQuietForm)
{
	struct row {
		u32b f4, f5, f6;
		cptr text;
	};
	const row rows[] = {
		{ RF4_BR_FIRE, 0, 0, "洞窟オークがブレスを吐いた。" },
		{ 0, RF5_BO_FIRE, 0, "洞窟オークが何かをつぶやいた。" },
		{ 0, RF5_BA_MANA, 0, "洞窟オークが何かを力強くつぶやいた。" },
		{ 0, 0, RF6_BLINK, "洞窟オークが瞬時に消えた。" }, // the same text either way
	};
	for (const row &r : rows) {
		int m = caster(r.f4, r.f5, r.f6);
		set_blind(10);
		mark();
		make_attack_spell(m);
		// The name is the blind player's own word for the unseen caster.
		bool found = false;
		// Cuts the seen name off the expected text. Both size() and substr() count bytes, so the
		// cut falls exactly after the name even with multibyte characters.
		std::string tail = std::string(r.text).substr(std::string("洞窟オーク").size());
		for (const std::string &s : messages_since()) found = found || s.find(tail) != std::string::npos;
		EXPECT_TRUE(found) << r.text;
		set_blind(0);
		delete_monster_idx(m);
		m_max = 1;
	}
}

TEST_F(SpellsAtPlayer, StatusSpellsAndTheirResistances)
{
	struct row {
		u32b f5, f6;
		s8b player_type::*defence;
		// The rise is measured against the value before the cast; a row with a defence expects 0
		// and the text that tells of the resistance.
		s16b player_type::*counter; // what the spell raises, or null
		int lo, hi; // its rise
		cptr text; // what was said
	};
	const row rows[] = {
		{ RF5_SCARE, 0, nullptr, &player_type::afraid, 4, 7, nullptr },
		{ RF5_SCARE, 0, &player_type::resist_fear, &player_type::afraid, 0, 0, "しかし恐怖に冒されなかった。" },
		{ RF5_BLIND, 0, nullptr, &player_type::blind, 12, 15, nullptr },
		{ RF5_BLIND, 0, &player_type::resist_blind, &player_type::blind, 0, 0, "しかし効果がなかった！" },
		{ RF5_CONF, 0, nullptr, &player_type::confused, 4, 7, nullptr },
		{ RF5_CONF, 0, &player_type::resist_conf, &player_type::confused, 0, 0, "しかし幻覚にはだまされなかった。" },
		{ RF5_SLOW, 0, nullptr, &player_type::slow, 4, 7, nullptr },
		{ RF5_HOLD, 0, &player_type::free_act, &player_type::paralyzed, 0, 0, "しかし効果がなかった！" },
	};
	for (const row &r : rows) {
		int m = caster(0, r.f5, r.f6);
		if (r.defence) p_ptr->*r.defence = TRUE;
		int before = p_ptr->*r.counter;
		mark();
		make_attack_spell(m);
		int rise = p_ptr->*r.counter - before;
		EXPECT_GE(rise, r.lo) << r.f5;
		EXPECT_LE(rise, r.hi) << r.f5;
		if (r.text) {
			EXPECT_TRUE(heard(r.text)) << r.text;
		}
		if (r.defence) p_ptr->*r.defence = FALSE;
		// Conditions left over would spoil later rows: blindness changes the messages, and a
		// second dose may act differently from a first.
		set_blind(0);
		set_afraid(0);
		set_confused(0);
		set_slow(0);
		set_paralyzed(0);
		delete_monster_idx(m);
		m_max = 1;
	}
}

// The new blindness is added to what is left, not put in its place: 20 plus the usual 12 to 15
// gives 32 to 35.
TEST_F(SpellsAtPlayer, BlindnessOnTheBlindLengthensIt)
{
	int m = caster(0, RF5_BLIND, 0);
	set_blind(20);
	make_attack_spell(m);
	EXPECT_GE(p_ptr->blind, 32);
	EXPECT_LE(p_ptr->blind, 35);
}

TEST_F(SpellsAtPlayer, ASavingThrowTurnsTheCurseBack)
{
	int m = caster(0, RF5_CAUSE_2, 0);
	// A skill of 100 is meant to make the save certain, so one cast is enough.
	p_ptr->skill_sav = 100;
	mark();
	make_attack_spell(m);
	// The test never sets the hit points, so it relies on the fixture starting the character at
	// 5000.
	EXPECT_EQ(p_ptr->chp, 5000);
	EXPECT_TRUE(heard("しかし効力を跳ね返した！"));
}

TEST_F(SpellsAtPlayer, HandOfDoomNeverLeavesLessThanOneHitPoint)
{
	// Starts of 1 and 2 try the floor of one hit point. From 100 the spell takes 66 to 90, which
	// leaves 10 to 34.
	for (int chp : { 1, 2, 100, 5000 }) {
		int m = caster(0, 0, RF6_HAND_DOOM);
		p_ptr->chp = (s16b)chp;
		make_attack_spell(m);
		EXPECT_GE(p_ptr->chp, 1);
		if (chp == 100) {
			EXPECT_GE(p_ptr->chp, 10);
			EXPECT_LE(p_ptr->chp, 34);
		}
		EXPECT_FALSE(death);
		delete_monster_idx(m);
		m_max = 1;
	}
}

TEST_F(SpellsAtPlayer, SilentSpellsSpendTheTurnQuietly)
{
	const u32b rows[][3] = { { RF4_MULTIPLY, 0, 0 }, { 0, RF5_BO_POIS, 0 }, { 0, 0, RF6_RAISE_DEAD }, { 0, RF5_DRAIN_MANA, 0 } };
	// An empty pool is what makes the mana drain in the last row silent.
	p_ptr->csp = 0;
	for (const auto &f : rows) {
		int m = caster(f[0], f[1], f[2]);
		mark();
		EXPECT_TRUE(make_attack_spell(m));
		EXPECT_TRUE(messages_since().empty()) << f[0] << " " << f[1] << " " << f[2];
		delete_monster_idx(m);
		m_max = 1;
	}
}

TEST_F(SpellsAtPlayer, ManaDrainFeedsAHurtCaster)
{
	int m = caster(0, RF5_DRAIN_MANA, 0, 30, 300);
	m_list[m].hp = 100;
	p_ptr->csp = 100;
	mark();
	make_attack_spell(m);
	int drained = 100 - p_ptr->csp;
	EXPECT_GE(drained, 1);
	EXPECT_LE(drained, 16);
	// The caster gains six hit points for each point drained: 10 drained lifts it from 100 to 160.
	// Even 16 gives only 196, so its maximum of 300 never cuts the gain short.
	EXPECT_EQ(m_list[m].hp, 100 + 6 * drained);
	EXPECT_TRUE(heard("洞窟オークは気分が良さそうだ。"));
}

TEST_F(SpellsAtPlayer, SelfSpellsHealHasteAndMove)
{
	int m = caster(0, 0, RF6_HEAL);
	m_list[m].hp = 100;
	m_list[m].monfear = 10;
	mark();
	make_attack_spell(m);
	// The gain of 180 stays below the maximum of 300, so this is a partial heal; the fear goes all
	// the same.
	EXPECT_EQ(m_list[m].hp, 280);
	EXPECT_EQ(m_list[m].monfear, 0);
	EXPECT_TRUE(heard("洞窟オークは体力を回復したようだ。"));
	EXPECT_TRUE(heard("洞窟オークは勇気を取り戻した。"));
	delete_monster_idx(m);
	m_max = 1;

	m = caster(0, 0, RF6_HASTE);
	make_attack_spell(m);
	EXPECT_EQ(m_list[m].mspeed, 120);
	// Haste on a hasted monster adds only 2, where the first cast took it all the way to 120.
	make_attack_spell(m);
	EXPECT_EQ(m_list[m].mspeed, 122);
	delete_monster_idx(m);
	m_max = 1;

	m = caster(0, 0, RF6_TELE_TO, 30, 300, 15, 25);
	make_attack_spell(m);
	// The character is pulled from the starting grid to within two grids of the caster at (15,
	// 25).
	EXPECT_LE(distance(py, px, 15, 25), 2);
}

TEST_F(SpellsAtPlayer, SummonsComeAroundTheCharacter)
{
	int m = caster(0, 0, RF6_S_MONSTERS);
	// Counted after the caster is placed, so any increase comes from the summons alone.
	int before = m_cnt;
	mark();
	make_attack_spell(m);
	EXPECT_TRUE(heard("洞窟オークが魔法でモンスターを召喚した！"));
	EXPECT_GT(m_cnt, before);
}

TEST_F(SpellsAtPlayer, WhoNeverCasts)
{
	// The fixture's setting is undone so that the refusals are tested under the ordinary rules for
	// choosing a spell.
	stupid_monsters = FALSE;
	struct row {
		cptr why;
		// Takes the monster and its race because most rows spoil the one monster, while the last
		// changes the casting rates its whole race shares. Lambdas without captures convert to
		// this plain pointer.
		void (*set)(monster_type *m, monster_race *r);
	};
	const row rows[] = {
		{ "aims at a monster", [](monster_type *m, monster_race *) { m->target = 1; } },
		{ "confused", [](monster_type *m, monster_race *) { m->confused = 5; } },
		{ "no-spell mark", [](monster_type *m, monster_race *) { m->mflag |= MFLAG_NO_SPELL; } },
		{ "too far", [](monster_type *m, monster_race *) { m->cdis = 19; } },
		{ "a pet", [](monster_type *m, monster_race *) { m->status = MSTATUS_PET; } },
		{ "neutral", [](monster_type *m, monster_race *) { m->status = MSTATUS_NEUTRAL; } },
		{ "never casts", [](monster_type *, monster_race *r) { r->freq_inate = r->freq_spell = 0; } },
	};
	for (const row &r : rows) {
		int m = caster(RF4_BR_FIRE, RF5_BO_FIRE, 0);
		r.set(&m_list[m], &erace[R_ORC]);
		// Repeated so that a rule which refuses only some of the time is caught.
		for (int i = 0; i < 50; i++) EXPECT_FALSE(make_attack_spell(m)) << r.why;
		delete_monster_idx(m);
		m_max = 1;
	}
	int m = caster(RF4_BR_FIRE, 0, 0);
	p_ptr->leaving = TRUE;
	EXPECT_FALSE(make_attack_spell(m));
}

TEST_F(SpellsAtPlayer, FailureAndAntiMagicCostTheTurn)
{
	stupid_monsters = FALSE;
	// A level 1 caster fails 24 times in 100; a level 97 one never.
	int fails = 0;
	int m = caster(0, RF5_BO_FIRE, 0, 1);
	for (int i = 0; i < 400; i++) {
		// Refilled on every pass, or the bolts that succeed would wear the character down over the
		// loop.
		p_ptr->chp = 5000;
		mark();
		make_attack_spell(m);
		if (heard("洞窟オークは呪文を唱えようとしたが失敗した。")) fails++;
	}
	// 85 in 100 picks of the attack, then 24 in 100 failures.
	EXPECT_GT(fails, 50);
	// The expected count is 400 x 0.85 x 0.24, about 82, and the bounds leave wide room for chance
	// on either side.
	EXPECT_LT(fails, 120);
	delete_monster_idx(m);
	m_max = 1;

	m = caster(0, RF5_BO_FIRE, 0, 97);
	for (int i = 0; i < 200; i++) {
		p_ptr->chp = 5000;
		mark();
		make_attack_spell(m);
		EXPECT_FALSE(heard("洞窟オークは呪文を唱えようとしたが失敗した。"));
	}
	delete_monster_idx(m);
	m_max = 1;

	// A full-strength field reaching 10 grids. The caster used against it is level 97, which never
	// fails by itself, so a lost spell can be put down to the field.
	p_ptr->antimagic = 100;
	p_ptr->antimagic_dis = 10;
	m = caster(RF4_BR_FIRE, RF5_BO_FIRE, 0, 97);
	int blocked = 0, breaths = 0;
	for (int i = 0; i < 200; i++) {
		p_ptr->chp = 5000;
		mark();
		make_attack_spell(m);
		// Each pass adds 0 or 1. The caster knows both a bolt and a breath, so 200 passes should
		// show the one blocked and the other coming through.
		blocked += heard("反魔法フィールドが洞窟オークの魔法を妨害した。");
		breaths += heard("洞窟オークが火炎のブレスを吐いた。");
	}
	EXPECT_GT(blocked, 0);
	EXPECT_GT(breaths, 0); // innate breath is never blocked
}

TEST_F(SpellsAtPlayer, ASeenCastTeachesTheRaceItsSpell)
{
	erace[R_ORC].r_flags4 = 0;
	// One below the top of the count: the first cast brings it to 255 and the second must leave it
	// there instead of wrapping round.
	erace[R_ORC].r_cast_inate = 254;
	int m = caster(RF4_BR_FIRE, 0, 0);
	make_attack_spell(m);
	make_attack_spell(m);
	EXPECT_TRUE(erace[R_ORC].r_flags4 & RF4_BR_FIRE);
	EXPECT_EQ(erace[R_ORC].r_cast_inate, 255);
}
