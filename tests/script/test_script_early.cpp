// Scripts run at start-up, before any data file is read: what the bindings
// give them then, and what the debug library still lets them reach.
#include <string>

#include "map/cave.h"
#include "player/player.h"
#include "script_fixture.h"
#include "script_world.h"

namespace {

// No tables are read here; a level another test of the same program made
// is put out of reach too.
class ScriptEarly : public ScriptTest {
  protected:
	s16b hgt = 0, wid = 0;
	void SetUp() override
	{
		ScriptTest::SetUp();
		hgt = cur_hgt;
		wid = cur_wid;
		cur_hgt = cur_wid = 0;
	}
	void TearDown() override
	{
		cur_hgt = hgt;
		cur_wid = wid;
		ScriptTest::TearDown();
	}
};

// The routines that work on the level or the player's record end in a
// script error while neither exists, as a bad argument does.
TEST_F(ScriptEarly, CallsBeforeTheTablesAndTheLevelEndInErrors)
{
	const char *calls[] = {
		"passwall(1, 1)", "check_experience()", "gain_exp(1)", "lose_exp(1)", "take_hit(1, 'a')",
		"take_sanity_hit(1, 'a')", "fire_ball(GF_FIRE, 1, 1, 1)", "fire_ball_beam(GF_FIRE, 1, 1, 1)",
		"fire_bolt(GF_FIRE, 1, 1)", "fire_beam(GF_FIRE, 1, 1)", "fire_bolt_or_beam(1, GF_FIRE, 1, 1)",
		"fire_druid_ball(GF_FIRE, 1, 1, 1)", "fire_druid_bolt(GF_FIRE, 1, 1)", "fire_druid_beam(GF_FIRE, 1, 1)",
		"project_hook(GF_FIRE, 1, 1, 1)", "teleport_player(1)", "teleport_player_directed(1, 1)",
		"teleport_player_to(1, 1)", "summon_monster(1, 1, 1, 1, 'a')", "find_position(1, 1)", "wipe(1, 1, 1)",
		"destroy_area(1, 1, 1, 1)", "earthquake(1, 1, 1)", "grow_trees(1)", "lite_area(1, 1)",
		"unlite_area(1, 1)", "map_area()", "stair_creation()", "wall_stone()", "warding_glyph()",
		"explosive_rune()",
	};
	for (cptr code : calls) {
		SCOPED_TRACE(code);
		auto r = reports_of(code);
		ASSERT_EQ(r.size(), 1u);
		std::string name = std::string(code).substr(0, std::string(code).find('('));
		EXPECT_EQ(r[0].substr(0, r[0].find("\nstack")),
		    "error: error in function '" + name + "'.\n     there is no level yet.");
	}
}

// The debug library holds only its traceback: the registry, metatables and
// upvalues, where the bindings keep what points into the game's memory, are
// out of reach.
TEST_F(ScriptEarly, TheDebugLibraryReachesNoBindingsTable)
{
	const char *scripts[] = {
		"local reg = debug.getregistry() for k, v in pairs(reg) do if type(v) == 'table' then v.player = v end end",
		"local mt = debug.getmetatable(_G) local n, vars = debug.getupvalue(mt.__index, 1) vars.player = nil",
		"debug.setupvalue(print, 1, {})",
		"debug.setmetatable(1, {})",
	};
	for (cptr code : scripts) {
		SCOPED_TRACE(code);
		auto r = reports_of(code);
		ASSERT_EQ(r.size(), 1u);
		EXPECT_NE(r[0].find("attempt to call a nil value (field '"), std::string::npos);
	}
	EXPECT_EQ(run("result = type(debug.traceback('x'))"), "string");
	EXPECT_EQ(run("result = getmetatable(_G)"), "false");
}

// With the tables read but no level made, the level's routines still refuse.
class ScriptNoLevel : public ScriptWorld {};

TEST_F(ScriptNoLevel, TablesWithoutALevelRefuseTheLevelsRoutines)
{
	s16b hgt = cur_hgt, wid = cur_wid;
	cur_hgt = cur_wid = 0;
	for (cptr code : { "passwall(1, 1)", "fire_ball(GF_FIRE, 1, 1, 1)", "teleport_player(5)" }) {
		SCOPED_TRACE(code);
		EXPECT_EQ(fails(code), "error: error in function '" + std::string(code).substr(0, std::string(code).find('(')) + "'.");
	}
	cur_hgt = hgt;
	cur_wid = wid;
}

} // namespace
