// Monster spells at other monsters: each kind's effect on the target, the
// level test of status spells, who never casts, targets that cannot die,
// the texts in both languages and the quiet history of unseen fights.
#include "spells_fixture.h"

#include "core/z-form.h"

namespace {

struct SpellsAtMonster : public SpellWorld {
	int pet = 0, foe = 0;

	// A pet orc caster at (10, 15) hunting a spirit at (10, 20).
	void pair(u32b f4, u32b f5, u32b f6, int foe_level = 10, int foe_hp = 500)
	{
		wipe_m_list();
		pet = caster(f4, f5, f6);
		m_list[pet].status = MSTATUS_PET;
		foe = place(R_GHOST, 10, 20, foe_hp);
		m_list[foe].level = (byte)foe_level;
		m_list[foe].cdis = (byte)distance(py, px, 10, 20);
		m_list[pet].target = (s16b)foe;
	}
	int foe_lost(int hp = 500) { return m_list[foe].r_idx ? hp - m_list[foe].hp : hp; }
};

} // namespace

TEST_F(SpellsAtMonster, EachKindOfSpellOnTheTarget)
{
	struct row {
		u32b f4, f5, f6;
		int lo, hi; // hit points the target lost
		cptr text; // said, or null
	};
	// A level 30 caster with 300 hit points at a level 10 spirit (which
	// resists poison and never sleeps).
	const row rows[] = {
		{ RF4_BR_FIRE, 0, 0, 100, 100, "あなたの洞窟オークがうめく霊に火炎のブレスを吐いた。" },
		{ RF4_ARROW_1, 0, 0, 1, 6, "あなたの洞窟オークがうめく霊に矢を放った。" },
		{ 0, RF5_BO_FIRE, 0, 19, 82, "あなたの洞窟オークがうめく霊に向かってファイア・ボルトの呪文を唱えた。" },
		{ 0, RF5_CAUSE_1, 0, 3, 24, "あなたの洞窟オークはうめく霊を指さして呪いをかけた。" },
		{ 0, RF5_CAUSE_4, 0, 10, 150, "あなたの洞窟オークがうめく霊を指差し、「死ね！」と叫んだ。" },
		{ 0, RF5_MIND_BLAST, 0, 8, 64, "うめく霊は精神攻撃を食らった。" },
		{ 0, 0, RF6_HAND_DOOM, 330, 450, "あなたの洞窟オークがうめく霊に<破滅の手>を放った。" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.text);
		pair(r.f4, r.f5, r.f6);
		mark();
		// Hand of doom may be resisted by the level roll: try until it lands.
		for (int i = 0; i < 20 && foe_lost() == 0; i++) EXPECT_TRUE(monst_spell_monst(pet));
		EXPECT_GE(foe_lost(), r.lo);
		EXPECT_LE(foe_lost(), r.hi);
		EXPECT_TRUE(heard(r.text));
	}
}

TEST_F(SpellsAtMonster, EverySpellOfTheCommonRulesIsTold)
{
	for (int i = 0; i < MS_COUNT; i++) {
		const monster_spell *s = &monster_spells[i];
		if (s->rule != MSR_HEAR && s->rule != MSR_MUTTER) continue;
		u32b f[3] = {};
		f[i / 32] = s->flag;
		pair(f[0], f[1], f[2]);
		p_ptr->leaving = FALSE;
		reset_messages();
		seen = 0;
		EXPECT_TRUE(monst_spell_monst(pet)) << "spell " << MS_FIRST + i;
		cptr full = s->kind == MSK_SUMMON ? (s->m_summon ? s->m_summon : s->seen) : s->m_full;
		char want[200];
		strnfmt(want, sizeof(want), full, "あなたの洞窟オーク", (s->flags & MSF_KIN) ? "仲間" : "うめく霊");
		EXPECT_TRUE(said(want)) << "spell " << MS_FIRST + i << ": " << want;
	}
}

TEST_F(SpellsAtMonster, StatusSpellsAndTheirLevelTest)
{
	struct row {
		u32b f5, f6;
		byte monster_type::*counter;
		int lo, hi;
	};
	const row rows[] = {
		{ RF5_SCARE, 0, &monster_type::monfear, 4, 7 },
		{ RF5_CONF, 0, &monster_type::confused, 12, 15 },
		{ RF5_BLIND, 0, &monster_type::confused, 12, 15 },
		{ RF5_HOLD, 0, &monster_type::stunned, 5, 8 },
	};
	for (const row &r : rows) {
		// A target of level 11 never passes the level test.
		for (int i = 0; i < 30; i++) {
			pair(0, r.f5, r.f6, 11);
			monst_spell_monst(pet);
			int rise = m_list[foe].*r.counter;
			EXPECT_GE(rise, r.lo) << r.f5;
			EXPECT_LE(rise, r.hi) << r.f5;
		}
		// A target far above the caster always does.
		pair(0, r.f5, r.f6, 100);
		monst_spell_monst(pet);
		EXPECT_EQ(m_list[foe].*r.counter, 0) << r.f5;
	}
	pair(0, RF5_SLOW, 0, 5);
	monst_spell_monst(pet);
	EXPECT_EQ(m_list[foe].mspeed, 100);
}

TEST_F(SpellsAtMonster, SpellsThatMoveOrMendTheCaster)
{
	pair(0, 0, RF6_HEAL);
	m_list[pet].hp = 100;
	monst_spell_monst(pet);
	EXPECT_EQ(m_list[pet].hp, 280);

	pair(0, 0, RF6_TELE_AWAY);
	monst_spell_monst(pet);
	EXPECT_TRUE(m_list[foe].fy != 10 || m_list[foe].fx != 20);

	pair(0, 0, RF6_BLINK);
	monst_spell_monst(pet);
	EXPECT_TRUE(m_list[pet].fy != 10 || m_list[pet].fx != 15);

	// Nothing leaves a level where teleporting is forbidden.
	dungeon_flags1 = LF1_NO_TELEPORT;
	pair(0, 0, RF6_TELE_AWAY);
	mark();
	monst_spell_monst(pet);
	EXPECT_EQ(m_list[foe].fx, 20);
	EXPECT_TRUE(messages_since().empty());
}

TEST_F(SpellsAtMonster, WhoNeverCasts)
{
	for (int target : { 0, -1 }) {
		pair(RF4_BR_FIRE, 0, 0);
		m_list[pet].target = (s16b)target;
		for (int i = 0; i < 20; i++) EXPECT_FALSE(monst_spell_monst(pet));
	}
	// The target's distance to the character counts, not to the caster.
	pair(RF4_BR_FIRE, 0, 0);
	m_list[foe].cdis = 19;
	for (int i = 0; i < 20; i++) EXPECT_FALSE(monst_spell_monst(pet));
	pair(RF4_BR_FIRE, 0, 0);
	m_list[pet].confused = 3;
	EXPECT_FALSE(monst_spell_monst(pet));
}

TEST_F(SpellsAtMonster, UniquesAndQuestMonstersLiveOnAtOneHitPoint)
{
	for (bool quest : { false, true }) {
		pair(0, RF5_CAUSE_4, 0, 5, 5);
		if (quest) m_list[foe].mflag |= MFLAG_QUEST;
		else erace[R_GHOST].flags1 |= RF1_UNIQUE;
		for (int i = 0; i < 5; i++) monst_spell_monst(pet);
		ASSERT_NE(m_list[foe].r_idx, 0);
		EXPECT_EQ(m_list[foe].hp, 1);
		erace[R_GHOST].flags1 &= ~RF1_UNIQUE;
	}
	// A unique shrugs off the hand of doom.
	erace[R_GHOST].flags1 |= RF1_UNIQUE;
	pair(0, 0, RF6_HAND_DOOM);
	for (int i = 0; i < 10; i++) monst_spell_monst(pet);
	EXPECT_EQ(m_list[foe].hp, 500);
}

TEST_F(SpellsAtMonster, AKillFeedsTheKiller)
{
	erace[R_GHOST].mexp = 40;
	pair(0, RF5_CAUSE_4, 0, 10, 5);
	s32b before = m_list[pet].exp;
	mark();
	monst_spell_monst(pet);
	EXPECT_EQ(m_list[foe].r_idx, 0);
	EXPECT_TRUE(heard("うめく霊は死んだ。"));
	// 10 x 40 / 30
	EXPECT_EQ(m_list[pet].exp - before, 13);
}

TEST_F(SpellsAtMonster, NamesFollowTheLanguage)
{
	english_monster = TRUE;
	pair(RF4_BR_FIRE, 0, 0);
	mark();
	monst_spell_monst(pet);
	EXPECT_TRUE(heard("あなたのCave orcがMoaning spiritに火炎のブレスを吐いた。"));
}

TEST_F(SpellsAtMonster, UnseenFightsAreOnlyKeptInTheHistory)
{
	// As in the monster turn: pain between monsters follows the same rule.
	hack_message_pain_may_silent = TRUE;
	auto_more = FALSE;
	for (bool shown : { false, true }) {
		disturb_other = shown;
		pair(RF4_BR_FIRE, 0, 0);
		mark();
		msg_flag = FALSE;
		message_column = 0;
		feed("\033\033\033\033");
		monst_spell_monst(pet);
		EXPECT_EQ(msg_flag, shown);
		bool kept = false;
		for (const std::string &m : messages_since()) kept = kept || m.find("火炎のブレスを吐いた。") != std::string::npos;
		EXPECT_TRUE(kept);
	}
	hack_message_pain_may_silent = FALSE;
	auto_more = TRUE;
}
