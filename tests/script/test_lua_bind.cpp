/*
 * Drives the runtime that binds C++ records, arrays, variables and functions to Lua, with made-up
 * types in place of the game's own. The static tables describe those types; SetUp registers them
 * in the interpreter and leaves a reference to the shared `rec` in the script global `r`. A test
 * then runs script text and compares what the script reads with what the C++ objects hold. Errors
 * in scripts arrive as reports, so the loops over failing code empty `reports` before each
 * snippet.
 */
#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
#include <lualib.h>
}

#include "core/z-virt.h"
#include "script/lua_bind.h"
#include "script_fixture.h"

namespace {

// A record of every kind of field the runtime binds.
struct inner_rec {
	s16b a;
	s16b b;
};

struct test_rec {
	byte u8;
	s8b s8;
	u16b u16;
	s16b s16;
	s32b s32;
	u32b w32;
	bool flag;
	char name[16];
	char lines[3][8];
	cptr text;
	s16b nums[4];
	inner_rec inr;
	inner_rec pair[2];
	// Holds the address of another record, so assigning to it from a script redirects the pointer,
	// where `inr` has its contents overwritten.
	inner_rec *link;
};

const lb_field inner_fields[] = { LB_FIELD(inner_rec, a), LB_FIELD(inner_rec, b) };
// The 2 is the length of inner_fields and must be raised by hand with each new field; test_type
// counts its own table.
const lb_type inner_type = { "inner_rec", sizeof(inner_rec), inner_fields, 2 };

const lb_field test_fields[] = {
	LB_FIELD(test_rec, u8),
	LB_FIELD(test_rec, s8),
	LB_FIELD(test_rec, u16),
	LB_FIELD(test_rec, s16),
	LB_FIELD(test_rec, s32),
	LB_FIELD(test_rec, w32),
	LB_FIELD(test_rec, flag),
	LB_FIELD(test_rec, name),
	LB_FIELD(test_rec, lines),
	LB_FIELD(test_rec, text),
	LB_FIELD(test_rec, nums),
	LB_FIELD_REC(test_rec, inr, &inner_type),
	LB_FIELD_REC(test_rec, pair, &inner_type),
	LB_FIELD_REC(test_rec, link, &inner_type),
};
const lb_type test_type = { "test_rec", sizeof(test_rec), test_fields, (int)N_ELEMENTS(test_fields) };

test_rec rec;
inner_rec *table_ptr; // a table reached through a pointer, grown at run time
// The bound of table_ptr as scripts see it, read at the time of access. SetUp sets 2 although the
// storage has 3 entries, so table_ptr[3] must be refused.
s16b table_max;
s32b counter;
byte small[5];
test_rec *rec_ptr;
inner_rec own; // a record of its own, not a reference

const lb_field test_vars[] = {
	LB_VAR(counter),
	LB_VAR(small),
	LB_VAR_REC(rec_ptr, &test_type),
	LB_VAR_REC(own, &inner_type),
	LB_ARRAY_PTR(table_ptr, &inner_type, table_max),
};

// Functions of every argument kind.
int nums_called;

// The results show which arguments arrived: the first is the number plus the length of the text,
// or 100 for nil, plus 1000 when a record came. pick(1, 'ab', r) gives 1 + 2 + 1000 = 1003, then 3
// * 2 = 6 and 0 + 1 = 1 from the defaults.
int toluaI_test_pick00(lua_State *L)
{
	// pick (number, text, record, optional a (3), optional b (0)) -> number, a, b
	lb_check_args(L, "pick", { { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr }, { LB_ARG_REC, &test_type }, { LB_ARG_OPT, nullptr }, { LB_ARG_OPT, nullptr } });
	// Counted after the check, which does not return when an argument is refused, so the count
	// tells whether the body was reached.
	nums_called++;
	s32b n = lb_get_num(L, 1);
	cptr s = lb_get_str(L, 2);
	test_rec *r = (test_rec *)lb_get_rec(L, 3, &test_type);
	s32b a = lb_get_opt(L, 4, 3);
	s32b b = lb_get_opt(L, 5, 0);
	lb_push_num(L, n + (s ? (s32b)std::strlen(s) : 100) + (r ? 1000 : 0));
	lb_push_num(L, a * 2);
	lb_push_num(L, b + 1);
	return 3;
}

int toluaI_test_get_rec00(lua_State *L)
{
	lb_check_args(L, "get_rec", {});
	lb_push_rec(L, &rec, &test_type);
	return 1;
}

int toluaI_test_get_none00(lua_State *L)
{
	lb_check_args(L, "get_none", {});
	lb_push_rec(L, nullptr, &test_type);
	lb_push_str(L, nullptr);
	return 2;
}

// fill (buffer text, size) -> number, the text written: writes "answer:"
// and what the buffer held, as much as fits.
int toluaI_test_fill00(lua_State *L)
{
	lb_check_args(L, "fill", { { LB_ARG_STR, nullptr }, { LB_ARG_NUM, nullptr } });
	char buf[32];
	// The room returned is bounded by the script's string with its terminator and by buf, and is 0
	// for a nil text or a size of 0 or less. A text of 2 characters with size 100 gives 3.
	size_t room = lb_get_buffer(L, 1, lb_get_num(L, 2), buf, sizeof(buf));
	if (room) {
		char old[32];
		// snprintf must not read from the buffer it writes, so the old contents are set aside
		// first.
		std::memcpy(old, buf, sizeof(old));
		std::snprintf(buf, room, "answer:%s", old);
	}
	lb_push_num(L, (s32b)room);
	lb_push_str(L, buf);
	return 2;
}

const lb_func test_funcs[] = {
	{ "fill", toluaI_test_fill00 },
	{ "pick", toluaI_test_pick00 },
	{ "get_rec", toluaI_test_get_rec00 },
	{ "get_none", toluaI_test_get_none00 },
};

struct Binding : ScriptTest {
	inner_rec table_storage[3];

	// The base class comes first, since the registrations need its interpreter `L`. The script
	// line comes last, because get_rec exists only once the functions are registered. `own` is not
	// reset here; a test that reads it sets it first.
	void SetUp() override
	{
		ScriptTest::SetUp();
		std::memset(&rec, 0, sizeof(rec));
		std::memset(small, 0, sizeof(small));
		for (int i = 0; i < 3; i++) table_storage[i] = { (s16b)(10 + i), (s16b)(20 + i) };
		table_ptr = table_storage;
		table_max = 2;
		counter = 0;
		rec_ptr = &rec;
		nums_called = 0;
		lb_register_type(L, &test_type);
		lb_register_type(L, &inner_type);
		lb_register_variables(L, test_vars, (int)N_ELEMENTS(test_vars));
		lb_register_functions(L, test_funcs, (int)N_ELEMENTS(test_funcs));
		exec_lua("r = get_rec()");
	}
};

TEST_F(Binding, NumbersAreCutToTheirFields)
{
	struct Case {
		const char *field;
		const char *value;
		const char *reads;
	};
	// Whole numbers keep the low bits that fit: 300 - 256 = 44 in a byte, 40000 - 65536 = -25536
	// in an s16b, and 2^40 + 7 leaves 7 because 2^40 is a multiple of 2^32. Fractions are cut
	// toward zero; NaN and infinity store 0. A flag is cut to a byte before it is tested, so 256
	// gives 0.
	const Case cases[] = {
		{ "u8", "300", "44" },
		{ "u8", "256", "0" },
		{ "u8", "-1", "255" },
		{ "s8", "200", "-56" },
		{ "s8", "-128", "-128" },
		{ "u16", "70000", "4464" },
		{ "u16", "-1", "65535" },
		{ "s16", "40000", "-25536" },
		{ "s32", "4294967297", "1" },
		{ "s32", "3.9", "3" },
		{ "s32", "-3.9", "-3" },
		{ "s32", "2147483648", "-2147483648" },
		{ "s32", "0/0", "0" },
		{ "s32", "1/0", "0" },
		{ "w32", "-1", "-1" },
		{ "flag", "1", "1" },
		{ "flag", "256", "0" },
		{ "flag", "7", "1" },
		{ "s32", "2^40 + 7", "7" },
		{ "s32", "-2^40 - 7", "-7" },
	};
	for (const Case &c : cases) {
		std::string code = std::string("r.") + c.field + " = " + c.value + " result = r." + c.field;
		EXPECT_EQ(run(code), c.reads) << code;
	}
	EXPECT_TRUE(reports().empty());
	EXPECT_EQ(rec.u16, 65535);
	EXPECT_EQ(rec.w32, 0xFFFFFFFFu);
	// Values from the program are integers to scripts.
	rec.s16 = -7;
	// With math_type_free unset, `nil and 0 or x` yields x. The conversion to text matters: a Lua
	// that keeps floats apart would print a float as -7.0.
	EXPECT_EQ(run("result = math_type_free and 0 or r.s16 .. ''"), "-7");
}

TEST_F(Binding, TextsAreCopied)
{
	EXPECT_EQ(run("r.name = 'short' result = r.name"), "short");
	// name has 16 bytes, and one is kept for the terminator.
	EXPECT_EQ(run("r.name = string.rep('x', 30) result = #r.name"), "15");
	// A cut never leaves half of a double-byte character.
	std::string kanji = "x";
	for (int i = 0; i < 10; i++) kanji += "剣";
	EXPECT_EQ(run("r.name = [=[" + kanji + "]=] result = #r.name"), "15");
	EXPECT_EQ(run("r.name = [=[" + kanji + "x]=] result = #r.name"), "15");
	EXPECT_EQ(run("r.text = 'kept' result = r.text"), "kept");
	string_free(rec.text);
	// The program keeps its own copy, not the interpreter's string.
	exec_lua("r.text = string.rep('ab', 3) collectgarbage()");
	EXPECT_STREQ(rec.text, "ababab");
	string_free(rec.text);
	rec.text = nullptr;
	EXPECT_EQ(run("result = r.text == nil"), "true");

	EXPECT_EQ(run("r.name = -12 result = r.name"), "-12");
	// Index 2 is row 1 in C++. The row has 8 bytes, so the 8 characters of 'line two' lose the
	// last one to the terminator.
	EXPECT_EQ(run("r.lines[2] = 'line two' result = r.lines[2]"), "line tw");
	EXPECT_STREQ(rec.lines[1], "line tw");
	EXPECT_EQ(run("result = #r.lines"), "3");
	EXPECT_TRUE(reports().empty());
}

TEST_F(Binding, RecordsAreLiveReferences)
{
	rec.inr = { 4, 5 };
	EXPECT_EQ(run("result = r.inr.a + r.inr.b"), "9");
	exec_lua("r.inr.a = 40");
	EXPECT_EQ(rec.inr.a, 40);
	rec.inr.b = 50;
	EXPECT_EQ(run("result = r.inr.b"), "50");
	// Assigning a record copies it whole.
	rec.pair[1] = { 7, 8 };
	exec_lua("r.inr = r.pair[2]");
	EXPECT_EQ(rec.inr.a, 7);
	EXPECT_EQ(rec.inr.b, 8);
	// A pointer field takes the reference itself.
	rec.link = nullptr;
	EXPECT_EQ(run("result = r.link"), "nil");
	exec_lua("r.link = r.pair[1]");
	EXPECT_EQ(rec.link, &rec.pair[0]);
	EXPECT_EQ(run("result = r.link == r.pair[1]"), "true");
	EXPECT_EQ(run("result = getmetatable(r)"), "test_rec");
	EXPECT_EQ(run("result = r.no_such_field"), "nil");
	EXPECT_TRUE(reports().empty());
}

TEST_F(Binding, ArraysCountFromOneAndAreChecked)
{
	rec.nums[0] = 11;
	rec.nums[3] = 44;
	EXPECT_EQ(run("result = r.nums[1] .. ',' .. r.nums[4] .. ',' .. #r.nums"), "11,44,4");
	EXPECT_EQ(run("r.nums[2] = 'text' result = r.nums[2]"), "0"); // a non-number stores 0
	EXPECT_EQ(run("r.nums[3] = 70000 result = r.nums[3]"), "4464");
	EXPECT_EQ(run("small[5] = 9 result = small[5]"), "9");
	EXPECT_EQ(small[4], 9);
	EXPECT_TRUE(reports().empty());

	// small[2^32 + 1] would become small[1] if the index were cut to 32 bits before the check.
	// table_ptr[3] is past table_max, not past the storage.
	const char *out_of_range[] = {
		"x = r.nums[0]",
		"x = r.nums[5]",
		"r.nums[5] = 1",
		"r.nums[-1] = 1",
		"x = small[6]",
		"x = small[2^32 + 1]",
		"x = r.pair[3]",
		"x = r.lines[4]",
		"x = table_ptr[3]",
		"x = table_ptr[0]",
	};
	for (const char *code : out_of_range) {
		SCOPED_TRACE(code);
		exec_lua("reports = {}");
		exec_lua(code);
		EXPECT_EQ(error_line(), "error: array indexing out of range.");
	}
	const char *bad_index[] = { "x = r.nums['1']", "x = small[nil]", "r.pair[{}] = 1" };
	for (const char *code : bad_index) {
		SCOPED_TRACE(code);
		exec_lua("reports = {}");
		exec_lua(code);
		EXPECT_EQ(error_line(), "error: invalid type in array indexing.");
	}
	// Nothing outside the arrays was touched.
	EXPECT_EQ(rec.s8, 0);
	EXPECT_EQ(rec.u16, 0);
	EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(Binding, CountedArraysFollowTheirCount)
{
	EXPECT_EQ(run("result = #table_ptr .. ':' .. table_ptr[1].a .. ',' .. table_ptr[2].b"), "2:10,21");
	exec_lua("x = table_ptr[3]");
	EXPECT_EQ(error_line(), "error: array indexing out of range.");
	// The table grows and moves: the script's array follows it.
	static inner_rec grown[3] = { { 1, 2 }, { 3, 4 }, { 5, 6 } };
	table_ptr = grown;
	table_max = 3;
	EXPECT_EQ(run("result = table_ptr[3].b"), "6");
	exec_lua("table_ptr[1] = table_ptr[2]");
	EXPECT_EQ(grown[0].a, 3);
	table_ptr = nullptr;
	exec_lua("reports = {} x = table_ptr[1]");
	EXPECT_EQ(error_line(), "error: array indexing out of range.");
	EXPECT_EQ(run("result = #table_ptr"), "0");
}

TEST_F(Binding, AssignmentsOfTheWrongKindAreRefused)
{
	struct Case {
		const char *code;
		const char *given;
		const char *expected;
	};
	// `r.nums = 1` is refused even though a number is given: an array is written element by
	// element, and the message names the element's type. Texts that look like numbers are not
	// converted.
	const Case cases[] = {
		{ "r.s32 = 'x'", "string", "number" },
		{ "r.s32 = '12'", "string", "number" },
		{ "r.s32 = nil", "nil", "number" },
		{ "r.name = true", "boolean", "string" },
		{ "r.text = {}", "table", "string" },
		{ "r.inr = 3", "number", "inner_rec" },
		{ "r.inr = r", "test_rec", "inner_rec" },
		{ "r.link = nil", "nil", "inner_rec" },
		{ "r.pair[1] = 0", "number", "inner_rec" },
		{ "r.nums = 1", "number", "number" },
		{ "counter = 'x'", "string", "number" },
		{ "rec_ptr = r.inr", "inner_rec", "test_rec" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.code);
		exec_lua("reports = {}");
		// The whole record is compared afterwards, to show that a refused assignment writes
		// nothing.
		test_rec before = rec;
		exec_lua(c.code);
		auto r = reports();
		ASSERT_EQ(r.size(), 1u);
		std::string want = std::string("error: invalid type in variable assignment.\n     value is '") + c.given +
		    "'; '" + c.expected + "' expected.\n";
		EXPECT_EQ(r[0].substr(0, want.size()), want);
		EXPECT_EQ(std::memcmp(&before, &rec, sizeof(rec)), 0);
	}
	EXPECT_EQ(rec_ptr, &rec);
}

TEST_F(Binding, VariablesReachTheGame)
{
	exec_lua("counter = 41");
	EXPECT_EQ(counter, 41);
	counter = -5;
	EXPECT_EQ(run("result = counter"), "-5");
	EXPECT_EQ(run("result = rec_ptr.s32"), "0");
	static test_rec second;
	second.s32 = 77;
	rec_ptr = &second;
	EXPECT_EQ(run("result = rec_ptr.s32"), "77");
	exec_lua("rec_ptr = r");
	EXPECT_EQ(rec_ptr, &rec);
	// A record variable is written by copying the whole record.
	rec.pair[0] = { 6, 9 };
	own = { 0, 0 };
	// The source changes after the copy; own.a staying 6 shows that own does not refer to pair.
	exec_lua("own = r.pair[1] r.pair[1].a = 1");
	EXPECT_EQ(own.a, 6);
	EXPECT_EQ(own.b, 9);
	exec_lua("own.b = 3");
	EXPECT_EQ(own.b, 3);
	// Plain globals are untouched by the variables behind them.
	EXPECT_EQ(run("plain = 3 result = plain + rawget(_G, 'plain')"), "6");
	// rawget skips metamethods, so nil shows that `counter` is no entry of the global table but is
	// looked up on each access.
	EXPECT_EQ(run("result = rawget(_G, 'counter')"), "nil");
	EXPECT_TRUE(reports().empty());
}

TEST_F(Binding, FunctionArgumentsAreChecked)
{
	EXPECT_EQ(run("result = table.concat({pick(1, 'ab', r)}, ',')"), "1003,6,1");
	EXPECT_EQ(run("result = table.concat({pick(1, nil, nil, 5, 9)}, ',')"), "101,10,10");
	EXPECT_EQ(run("result = table.concat({pick(1)}, ',')"), "101,6,1");
	EXPECT_EQ(run("result = table.concat({pick(2.5, 'a', nil, 1)}, ',')"), "3,2,1");
	EXPECT_EQ(run("result = table.concat({pick(1, 25)}, ',')"), "3,6,1"); // a number as its text "25"
	EXPECT_EQ(nums_called, 5);
	EXPECT_TRUE(reports().empty());

	struct Case {
		const char *code;
		int arg;
		const char *given;
		const char *expected;
	};
	// A missing optional argument takes its default, but an explicit nil in its place is refused;
	// for the text and the record nil is accepted. Where an argument follows the last declared
	// one, the report expects 'no value'.
	const Case cases[] = {
		{ "pick('1')", 1, "string", "number" },
		{ "pick()", 1, "nil", "number" },
		{ "pick(nil)", 1, "nil", "number" },
		{ "pick(1, true)", 2, "boolean", "string" },
		{ "pick(1, 'a', 3)", 3, "number", "test_rec" },
		{ "pick(1, 'a', r.inr)", 3, "inner_rec", "test_rec" },
		{ "pick(1, 'a', r, nil)", 4, "nil", "number" },
		{ "pick(1, 'a', r, 1, 'x')", 5, "string", "number" },
		{ "pick(1, 'a', r, 1, 2, 3)", 6, "number", "no value" },
		{ "get_rec(1)", 1, "number", "no value" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.code);
		exec_lua("reports = {}");
		exec_lua(c.code);
		auto r = reports();
		ASSERT_EQ(r.size(), 1u);
		std::string fname = std::string(c.code).substr(0, std::string(c.code).find('('));
		std::string want = "error: error in function '" + fname + "'.\n     argument #" + std::to_string(c.arg) +
		    " is '" + c.given + "'; '" + c.expected + "' expected.\n";
		EXPECT_EQ(r[0].substr(0, want.size()), want);
	}
	EXPECT_EQ(nums_called, 5);
	EXPECT_EQ(run("local a, b = get_none() result = tostring(a) .. tostring(b)"), "nilnil");
}

TEST_F(Binding, WrittenTextsComeBackAsResults)
{
	struct Case {
		const char *call;
		const char *result;
	};
	// Ten spaces give 11 bytes of room, so 10 characters are written: the 7 of 'answer:' and 3
	// spaces. Sixty letters are held to the 32 bytes of buf, which leaves 31 - 7 = 24 of them.
	const Case cases[] = {
		{ "fill('          ', 20)", "11 answer:   " }, // cut to the string and its terminator
		{ "fill('ab', 100)", "3 an" },
		{ "fill(string.rep('x', 60), 100)", "32 answer:xxxxxxxxxxxxxxxxxxxxxxxx" }, // and to the program's buffer
		{ "fill('abc', 0)", "0 " },
		{ "fill('abc', -5)", "0 " },
		{ "fill(nil, 10)", "0 " },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(run(std::string("local n, t = ") + c.call + " result = n .. ' ' .. t"), c.result) << c.call;
	}
	// The script's own string is unchanged.
	EXPECT_EQ(run("local s = 'abcdef' fill(s, 7) result = s"), "abcdef");
	EXPECT_TRUE(reports().empty());
}

TEST_F(Binding, ForeignValuesAreNotTakenForRecords)
{
	// Scripts keep only the debug library's traceback; were the whole
	// library open, it could dress any userdata in a record's metatable,
	// and the runtime would still refuse it.
	EXPECT_EQ(run("result = debug.setmetatable"), "nil");
	// Opens the full library for this test and sets the global `debug`; the call also leaves the
	// module on the stack, hence the pop.
	luaL_requiref(L, "debug", luaopen_debug, 1);
	lua_pop(L, 1);
	// `f` is a file handle wearing the record's metatable, tried as the owner of a field and as an
	// argument; then the index function gets a plain number as its record. pcall keeps each error
	// inside the script.
	exec_lua(R"(
        local f = io.tmpfile()
        debug.setmetatable(f, debug.getmetatable(r))
        ok, msg = pcall(function() return f.s32 end)
        ok2 = pcall(pick, 1, 'a', f)
        local idx = debug.getmetatable(r).__index
        ok3, msg3 = pcall(idx, 5, 's32')
    )");
	EXPECT_EQ(run("result = ok"), "false");
	EXPECT_EQ(run("result = msg"), "invalid 'self'");
	EXPECT_EQ(run("result = ok2"), "false");
	EXPECT_EQ(run("result = msg3"), "invalid 'self'");
	EXPECT_EQ(nums_called, 0);
	// The global table keeps its variables.
	EXPECT_EQ(run("result = pcall(setmetatable, _G, nil)"), "false");
}

} // namespace
