// Projections on the player: damage after resistances by kind, the side
// effects, the cap and falloff, reflection, dodging, the player's own
// projections, the throw of a force blast and what a blind player is told.
#include "effects_fixture.h"

#include <functional>

namespace {

struct OnPlayer : public EffectsWorld {
	int caster = 0;

	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(20, 20);
		caster = place(R_ORC, 20, 26, 500);
	}

	// The hit points one projection from the orc took (negative: healed),
	// from 100 below the maximum.
	int hit(int typ, int dam, int r = 0, int a_rad = 0)
	{
		int base = p_ptr->mhp - 100;
		p_ptr->chp = (s16b)base;
		mark();
		project_p(caster, r, py, px, dam, typ, a_rad);
		return base - p_ptr->chp;
	}
};

} // namespace

TEST_F(OnPlayer, DamageAndSideEffectsByKind)
{
	struct row {
		int typ, dam;
		std::function<void()> setup;
		int lo, hi;
		std::function<bool()> after; // the side effect that must hold
	};
	auto none = [] {};
	auto yes = [] { return true; };
	const row rows[] = {
		{ GF_MISSILE, 100, none, 100, 100, yes },
		{ GF_FIRE, 90, [] { p_ptr->resist_fire = 1, p_ptr->oppose_fire = 10; }, 10, 10, yes },
		{ GF_COLD, 90, [] { p_ptr->immune_cold = 1; }, 0, 0, yes },
		{ GF_POIS, 30, [] { p_ptr->resist_pois = 1; }, 10, 10, [] { return p_ptr->poisoned == 0; } },
		{ GF_POIS, 30, none, 30, 30, [] { return p_ptr->poisoned >= 10; } },
		{ GF_LITE, 100, [] { p_ptr->resist_lite = 1; }, 33, 57, [] { return p_ptr->blind == 0; } },
		{ GF_LITE, 10, none, 10, 10, [] { return p_ptr->blind >= 3; } },
		{ GF_DARK, 50, [] { p_ptr->wraith_form = 1, p_ptr->blind = 1; }, -50, -50, yes },
		{ GF_SHARDS, 40, none, 40, 40, [] { return p_ptr->cut == 40; } },
		{ GF_CONFUSION, 20, none, 20, 20, [] { return p_ptr->confused >= 11; } },
		{ GF_INERTIA, 20, none, 20, 20, [] { return p_ptr->slow >= 4; } },
		{ GF_NETHER, 80, [] { p_ptr->immune_neth = 1; }, 0, 0, yes },
		{ GF_GRAVITY, 80, [] { dungeon_flags1 = LF1_NO_TELEPORT; }, 0, 0, [] { return py == 20 && px == 20; } },
		{ GF_OLD_HEAL, 50, none, -50, -50, yes },
		{ GF_OLD_SLEEP, 5, [] { p_ptr->free_act = 1; }, 0, 0, [] { return p_ptr->paralyzed == 0; } },
		{ GF_OLD_SLEEP, 5, none, 0, 0, [] { return p_ptr->paralyzed == 5; } },
		{ GF_MAKE_GLYPH, 7, none, 0, 0, [] { return p_ptr->shield == 7; } },
		{ GF_TIME, 100, [] { p_ptr->resist_continuum = 1; }, 33, 57, yes },
		{ GF_HOLY_FIRE, 40, [] { p_ptr->realm2 = 5; }, 80, 80, yes },
		{ GF_HELL_FIRE, 40, [] { p_ptr->realm1 = 5; }, 20, 20, yes },
		{ GF_PSI, 9, none, 0, 0, [] { return p_ptr->tim_esp == 9; } },
		{ GF_STUN, 50, none, 0, 0, yes }, // no entry for the player
	};
	for (const row &r : rows) {
		player_type keep = p_body;
		r.setup();
		int lost = hit(r.typ, r.dam);
		EXPECT_GE(lost, r.lo) << "kind " << r.typ;
		EXPECT_LE(lost, r.hi) << "kind " << r.typ;
		EXPECT_TRUE(r.after()) << "kind " << r.typ;
		p_body = keep;
		dungeon_flags1 = 0;
	}
}

TEST_F(OnPlayer, DamageIsCappedThenFallsOff)
{
	EXPECT_EQ(hit(GF_MISSILE, 3000, 1, 2), 800);
	EXPECT_EQ(hit(GF_MISSILE, 100, 3, 3), 25);
}

TEST_F(OnPlayer, BlindPlayersAreToldWhatHitThem)
{
	hit(GF_FIRE, 10);
	EXPECT_FALSE(heard("火炎で攻撃された！"));
	p_ptr->blind = 10;
	hit(GF_FIRE, 10);
	EXPECT_TRUE(heard("火炎で攻撃された！"));
}

TEST_F(OnPlayer, ReflectionSendsBoltsBackButNotBalls)
{
	// The bolt flies back toward the caster with its whole damage (it may
	// miss: it is aimed at a grid near the caster).
	p_ptr->reflect = 1;
	int back = 0, struck = 0;
	for (int i = 0; i < 30; i++) {
		int before = m_list[caster].hp;
		int lost = hit(GF_MISSILE, 20);
		if (lost == 0) {
			back++;
			EXPECT_TRUE(heard("攻撃が跳ね返った！"));
			if (m_list[caster].hp < before) {
				struck++;
				EXPECT_EQ(before - m_list[caster].hp, 20);
			}
		}
	}
	EXPECT_GT(back, 20);
	EXPECT_LT(back, 30);
	EXPECT_GT(struck, 0);
	for (int i = 0; i < 10; i++) EXPECT_EQ(hit(GF_MISSILE, 20, 0, 2), 20);
}

TEST_F(OnPlayer, ThePlayersOwnProjectionsSpareThemUnlessUnsafe)
{
	p_ptr->chp = 500;
	EXPECT_FALSE(project_p(WHO_PLAYER, 0, py, px, 100, GF_FIRE, 2));
	EXPECT_EQ(p_ptr->chp, 500);
	fire_ball(GF_FIRE, 0, 100, 2); // direction 0 aims at the player's own grid
	EXPECT_EQ(p_ptr->chp, 500);

	unsafe = TRUE;
	EXPECT_TRUE(project_p(WHO_PLAYER, 0, py, px, 100, GF_FIRE, 2));
	EXPECT_EQ(p_ptr->chp, 400);
	EXPECT_FALSE(project_p(caster, 0, py + 1, px, 100, GF_FIRE, 2)); // not the player's grid
}

TEST_F(OnPlayer, ForceThrowsThePlayerAwayFromTheMonster)
{
	// From a trap: a stun and no damage.
	p_ptr->chp = 500;
	project_p(WHO_TRAP, 0, py, px, 50, GF_FORCE, 0);
	EXPECT_EQ(p_ptr->chp, 500);
	EXPECT_GT(p_ptr->stun, 0);

	// From the orc to the east: two grids west.
	EXPECT_EQ(hit(GF_FORCE, 20), 20);
	EXPECT_EQ(px, 18);
	EXPECT_EQ(py, 20);

	// Against a wall: crushed for half again as much, and not moved.
	cave[20][17].feat = TF_GRANITE;
	cave[20][16].feat = TF_FLOOR;
	EXPECT_EQ(hit(GF_FORCE, 20), 30);
	EXPECT_EQ(px, 18);
	EXPECT_TRUE(heard("あなたはひどく押しつぶされた！"));
}

TEST_F(OnPlayer, NexusWithoutACasterDoesNothing)
{
	project_p(WHO_TRAP, 0, py, px, 10, GF_NEXUS, 0);
	EXPECT_EQ(py, 20);
	EXPECT_EQ(px, 20);
}
