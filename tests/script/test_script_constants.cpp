// The script constants the lists give: the hook numbers scripts see, and the
// flag and class constants the object, monster and spell packages register.
#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/hooks.h"
#include "script/lua_bind.h"
#include "script_fixture.h"

namespace {

using Constants = ScriptTest;

TEST_F(Constants, HookNumbersAreTheGamesOwn)
{
	int n = 0;
#define HOOK_CHECK(number, name) \
	EXPECT_EQ(run("result = HOOK_" #name), std::to_string(HOOK_##name)) << #name; \
	EXPECT_EQ(HOOK_##name, number); \
	n++;
	HOOK_LIST(HOOK_CHECK)
#undef HOOK_CHECK
	EXPECT_EQ(n, MAX_HOOKS);
	EXPECT_EQ(MAX_HOOKS, 44);
	EXPECT_EQ(run("result = HOOK_LEVEL_END_GEN"), "43");
	EXPECT_EQ(run("result = HOOK_XXX"), "nil");
}

struct group {
	cptr prefix;
	std::vector<lb_const> rows;
	size_t count; // as scripts are promised
};

// Each constant's name is its group's prefix and a name of the list, its
// value the game's constant as a 32-bit script number.
TEST(ScriptConstantRows, CountsNamesAndValues)
{
	const group groups[] = {
		{ "TR1_", { TR1_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "TR2_", { TR2_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "TR3_", { TR3_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "TR4_", { TR4_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "TR5_", { TR5_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) }, 10 },
		{ "ESP_", { ESP_FLAG_LIST(ESP_SCRIPT_CONSTANT, LIST_NO_ROW) }, 14 },
		{ "RF1_", { RF1_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "RF2_", { RF2_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "RF3_", { RF3_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "RF4_", { RF4_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "RF5_", { RF5_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "RF6_", { RF6_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 32 },
		{ "RF7_", { RF7_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 14 },
		// Besides these the monster package names two spare bits of word 8.
		{ "RF8_", { RF8_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 15 },
		{ "RF9_", { RF9_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) }, 15 },
		{ "TV_", { TVAL_LIST(TV_SCRIPT_CONSTANT) }, 66 },
	};
	for (const group &g : groups) {
		EXPECT_EQ(g.rows.size(), g.count) << g.prefix;
		for (const lb_const &c : g.rows) EXPECT_EQ(std::strncmp(c.name, g.prefix, std::strlen(g.prefix)), 0) << c.name;
	}

	// Values follow the game's constants, bit 31 reading as negative.
	const lb_const tr[] = { TR_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) };
	const lb_const rf[] = { RF_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) };
	const lb_const esp[] = { ESP_FLAG_LIST(ESP_SCRIPT_CONSTANT, LIST_NO_ROW) };
	const lb_const tv[] = { TVAL_LIST(TV_SCRIPT_CONSTANT) };
	auto find = [](const auto &rows, cptr name) -> const lb_const * {
		for (const lb_const &c : rows)
			if (!std::strcmp(c.name, name)) return &c;
		return nullptr;
	};
	struct expect {
		const lb_const *row;
		s32b value;
		cptr name;
	};
	const expect cases[] = {
		{ find(tr, "TR1_STR"), 1, "TR1_STR" },
		{ find(tr, "TR1_SPEED"), 0x1000, "TR1_SPEED" },
		{ find(tr, "TR1_BRAND_COLD"), INT32_MIN, "TR1_BRAND_COLD" },
		{ find(tr, "TR5_LUCK"), 0x200, "TR5_LUCK" },
		{ find(esp, "ESP_ALL"), INT32_MIN, "ESP_ALL" },
		{ find(rf, "RF8_DUNGEON"), 1, "RF8_DUNGEON" },
		{ find(rf, "RF8_DURNVEL"), 0x10000, "RF8_DURNVEL" },
		{ find(rf, "RF6_RAISE_DEAD"), 0x1000, "RF6_RAISE_DEAD" },
		{ find(rf, "RF8_WILD_TOO"), INT32_MIN, "RF8_WILD_TOO" },
		{ find(tv, "TV_SWORD"), 23, "TV_SWORD" },
		{ find(tv, "TV_SPIRIT_BOOK"), 126, "TV_SPIRIT_BOOK" },
	};
	for (const expect &e : cases) {
		ASSERT_NE(e.row, nullptr) << e.name;
		EXPECT_EQ(e.row->value, e.value) << e.name;
	}
	// Bits only the data files name, and the class only the game uses.
	for (cptr none : { "TR5_IMMOVABLE", "RF7_NEUTRAL", "RF8_NO_CUT", "RF8_WILD_SWAMP", "TV_TOTEM" }) {
		EXPECT_EQ(find(tr, none), nullptr) << none;
		EXPECT_EQ(find(rf, none), nullptr) << none;
		EXPECT_EQ(find(tv, none), nullptr) << none;
	}
}

// Every script constant of a flag word has the value of the game's constant
// of the same name.
TEST(ScriptConstantRows, ValuesAreTheGamesConstants)
{
	struct pair {
		cptr script;
		long game;
	};
#define TR_PAIR_S(word, name) { "TR" #word "_" #name, TR##word##_##name },
#define RF_PAIR_S(word, name) { "RF" #word "_" #name, RF##word##_##name },
#define TR_PAIR_N(word, name)
#define RF_PAIR_N(word, name)
#define TR_PAIR(word, bit, name, data, scripts) TR_PAIR_##scripts(word, name)
#define RF_PAIR(word, bit, name, data, scripts) RF_PAIR_##scripts(word, name)
#define ESP_PAIR(bit, name, data) { "ESP_" #name, ESP_##name },
#define TV_PAIR_S(name) { "TV_" #name, TV_##name },
#define TV_PAIR_N(name)
#define TV_PAIR(number, name, classes, scripts) TV_PAIR_##scripts(name)
	const pair game[] = { TR_FLAG_LIST(TR_PAIR, LIST_NO_ROW) ESP_FLAG_LIST(ESP_PAIR, LIST_NO_ROW)
		    RF_FLAG_LIST(RF_PAIR, LIST_NO_ROW) TVAL_LIST(TV_PAIR) };
	const lb_const script[] = { TR_FLAG_LIST(TR_SCRIPT_CONSTANT, LIST_NO_ROW) ESP_FLAG_LIST(ESP_SCRIPT_CONSTANT, LIST_NO_ROW)
		    RF_FLAG_LIST(RF_SCRIPT_CONSTANT, LIST_NO_ROW) TVAL_LIST(TV_SCRIPT_CONSTANT) };
	ASSERT_EQ(std::size(game), std::size(script));
	for (size_t i = 0; i < std::size(game); i++) {
		EXPECT_STREQ(script[i].name, game[i].script);
		EXPECT_EQ(script[i].value, (s32b)(u32b)game[i].game) << game[i].script;
	}
}

} // namespace
