// Every spell of every realm against its own information text: the numbers
// the text shows (damage or strength, duration, healing, radius, distance)
// are the numbers the cast hands to its effects, at two levels and powers.
//
// An information text is read as labelled values, " 損傷:3d6+30 半径:2".
// A value is one or more effects split by '/', each a sum of numbers and
// dice ("12+d24", "5d8", "3d6+30"), with "K*" in front for K effects of the
// same size. The cast is run with the effects' notes on (effect_probe_on):
// for each label's kind the cast must note as many numbers as the text
// shows, in its order (or any number of them when the text shows one, which
// is then the number of each), each inside the range shown; over many casts their
// mean must be the range's mean, so that a range wider or narrower than the
// roll is caught as well as a number outside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "realm_cast_fixture.h"

#include "core/z-rand.h"
#include "effects/spells1.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon-world.h"
#include "monster/monster2.h"
#include "object/object2.h"

namespace {

// The labels and the kind of note each one's numbers are held to.
struct label_kind {
	cptr label;
	int kind;
};
constexpr int SHOWN_ONLY = 100;
const label_kind label_kinds[] = {
	{ "損傷", PROBE_POWER },
	{ "効果", PROBE_POWER },
	{ "期間", PROBE_DUR },
	{ "遅延", PROBE_DUR },
	{ "麻痺", PROBE_DUR },
	{ "回復", PROBE_HEAL },
	{ "モンスター回復", PROBE_HEAL },
	{ "半径", PROBE_RAD },
	{ "範囲", PROBE_DIST },
	// Shown, but no effect routine notes them: the blows of a strike, the
	// energy of a free turn, what passes from the caster to a monster.
	{ "回数", SHOWN_ONLY },
	{ "行動力", SHOWN_ONLY },
	{ "体力譲渡", SHOWN_ONLY },
	{ "魔力譲渡", SHOWN_ONLY },
};

// One effect the text shows: its kind of note and the range of its number.
struct shown_effect {
	int kind;
	long lo, hi;
	double mean;
};

// A whole decimal number.
static bool read_long(const std::string &t, long *v)
{
	if (t.empty()) return false;
	char *end;
	*v = strtol(t.c_str(), &end, 10);
	return *end == '\0';
}

// One term of a sum: "12", "5d8" or "d24".
static bool read_term(const std::string &t, long *lo, long *hi, double *mean)
{
	if (t.empty()) return false;
	size_t d = t.find('d');
	if (d == std::string::npos) {
		long v;
		if (!read_long(t, &v)) return false;
		*lo = *hi = v;
		*mean = (double)v;
		return true;
	}
	long n = 1, sides;
	if (d > 0 && !read_long(t.substr(0, d), &n)) return false;
	if (!read_long(t.substr(d + 1), &sides)) return false;
	if (sides < 1 || n < 0) {
		*lo = *hi = 0;
		*mean = 0;
		return true;
	}
	*lo = n;
	*hi = n * sides;
	*mean = n * (sides + 1) / 2.0;
	return true;
}

// The effects of one label's value, or an empty list and false when the
// value cannot be read.
static bool read_value(const std::string &v, int kind, std::vector<shown_effect> *out)
{
	size_t start = 0;
	while (start <= v.size()) {
		size_t slash = v.find('/', start);
		std::string part = v.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
		long count = 1;
		// "(10+d10)*" counts effects the cast notes once (a shower of balls).
		if (!part.empty() && part[0] == '(') {
			size_t close = part.find(")*");
			if (close == std::string::npos) return false;
			part = part.substr(close + 2);
		}
		for (size_t star; (star = part.find('*')) != std::string::npos;) {
			long k;
			if (!read_long(part.substr(0, star), &k) || k < 1) return false;
			count *= k;
			part = part.substr(star + 1);
		}
		shown_effect e = { kind, 0, 0, 0 };
		size_t ts = 0;
		while (ts <= part.size()) {
			size_t plus = part.find('+', ts);
			long lo, hi;
			double mean;
			if (!read_term(part.substr(ts, plus == std::string::npos ? std::string::npos : plus - ts), &lo, &hi, &mean))
				return false;
			e.lo += lo;
			e.hi += hi;
			e.mean += mean;
			if (plus == std::string::npos) break;
			ts = plus + 1;
		}
		for (long i = 0; i < count; i++) out->push_back(e);
		if (slash == std::string::npos) break;
		start = slash + 1;
	}
	return true;
}

// The effects a whole text shows, in its order; false with the reason when a
// labelled part cannot be read. A part without a label is not read.
static bool read_info(const std::string &info, std::vector<shown_effect> *out, std::string *why)
{
	size_t pos = 0;
	while (pos < info.size()) {
		while (pos < info.size() && info[pos] == ' ') pos++;
		size_t colon = info.find(':', pos);
		if (colon == std::string::npos) return true;
		std::string label = info.substr(pos, colon - pos);
		size_t vs = colon + 1;
		while (vs < info.size() && info[vs] == ' ') vs++;
		size_t ve = info.find(' ', vs);
		std::string value = info.substr(vs, ve == std::string::npos ? std::string::npos : ve - vs);
		pos = ve == std::string::npos ? info.size() : ve;
		int kind = 0;
		for (const auto &lk : label_kinds)
			if (label == lk.label) kind = lk.kind;
		if (!kind) {
			*why = "the label '" + label + "' is not one the cast can be held to";
			return false;
		}
		if (!read_value(value, kind, out)) {
			*why = "the value '" + value + "' cannot be read";
			return false;
		}
	}
	return true;
}

TEST(SpellNumberReader, ReadsSumsDiceAndRepeats)
{
	std::vector<shown_effect> e;
	std::string why;
	ASSERT_TRUE(read_info(" 損傷:3d6+30 半径:2", &e, &why)) << why;
	ASSERT_EQ(e.size(), 2u);
	EXPECT_EQ(e[0].kind, PROBE_POWER);
	EXPECT_EQ(e[0].lo, 33);
	EXPECT_EQ(e[0].hi, 48);
	EXPECT_DOUBLE_EQ(e[0].mean, 40.5);
	EXPECT_EQ(e[1].kind, PROBE_RAD);
	EXPECT_EQ(e[1].lo, 2);
	e.clear();
	ASSERT_TRUE(read_info(" 期間:12+d24", &e, &why)) << why;
	ASSERT_EQ(e.size(), 1u);
	EXPECT_EQ(e[0].lo, 13);
	EXPECT_EQ(e[0].hi, 36);
	e.clear();
	ASSERT_TRUE(read_info(" 損傷:8*3d4/2*5", &e, &why)) << why;
	ASSERT_EQ(e.size(), 10u);
	EXPECT_EQ(e[7].hi, 12);
	EXPECT_EQ(e[8].lo, 5);
	e.clear();
	EXPECT_FALSE(read_info(" 損傷:a lot", &e, &why));
	EXPECT_FALSE(read_info(" 謎:5", &e, &why));
}

// Spells whose numbers the notes cannot hold, and why: at all, or only
// when the caster is hasted already.
struct unheld_spell {
	int realm, spell;
	bool hasted_only;
	cptr why;
};
const unheld_spell unheld[] = {
	{ REALM_MAGERY, 31, false, "the ceiling falls where the caster points" },
	{ REALM_MAGERY, 39, false, "each of its 32 bolts flies half the time" },
	{ REALM_DRUID, 0, false, "the tunnel's length is searched after two questions" },
	{ REALM_DAEMON, 14, true, "it sets the haste to its turns, not adding them" },
	{ REALM_SPIRIT, 12, false, "the map it reveals is the wilderness's" },
};

static bool is_held(int realm, int spell, bool hasted)
{
	for (const auto &u : unheld)
		if (u.realm == realm && u.spell == spell && (hasted || !u.hasted_only)) return false;
	return true;
}

// The race whose hit dice roll highest: a symbiote no healing fills.
static int biggest_race(void)
{
	int best = 0;
	s32b most = 0;
	for (int r = 1; r < max_r_idx; r++) {
		if (!r_info[r].name) continue;
		s32b m = maxroll(r_info[r].hdice, r_info[r].hside);
		if (m > most) {
			most = m;
			best = r;
		}
	}
	return best;
}

class SpellNumbers : public RealmCast {
  protected:
	// How a spell fared at one level and power: empty when its cast used
	// what its text shows. With hasted set the caster is hasted already.
	std::string check(int realm, int spell, int L, int P, bool hasted = false)
	{
		reset_world();
		open_level_make(22, 66, 10, 30);
		wipe_hooks();
		// The caster has the realm (a song is sung only then) and carries
		// a symbiote to heal.
		p_ptr->realm1 = (byte)realm;
		inventory[INVEN_CARRY].k_idx = 1;
		inventory[INVEN_CARRY].pval = (s16b)biggest_race();
		inventory[INVEN_CARRY].pval2 = 0;
		if (hasted) p_ptr->fast = 10;
		p_ptr->lev = p_ptr->max_plv = (s16b)L;
		p_ptr->msp = p_ptr->csp = 1000;
		p_ptr->mhp = p_ptr->chp = 5000;
		p_ptr->to_s = 0;
		std::string text = info(realm, spell, L, P);
		std::vector<shown_effect> shown;
		std::string why;
		if (!read_info(text, &shown, &why)) return "'" + text + "': " + why;
		if (shown.empty()) return "";

		bool ranged = false;
		for (const auto &e : shown) ranged |= e.lo != e.hi;
		const int casts = ranged ? 50 : 2;
		std::vector<double> sums(shown.size(), 0.0);
		std::vector<long> counts(shown.size(), 0);
		player_type kept = *p_ptr;
		s16b ky = py, kx = px;
		for (int n = 0; n < casts; n++) {
			*p_ptr = kept;
			py = ky;
			px = kx;
			wipe_m_list();
			reset_messages();
			command_dir = 6;
			effect_notes_n = 0;
			effect_probe_on = TRUE;
			cast_spell(realm, spell, (byte)P);
			// A song shows what each of its turns does.
			if (realm == REALM_MUSIC && p_ptr->class_extra[CLASS_EXTRA_SONG])
				gere_music(p_ptr->class_extra[CLASS_EXTRA_SONG]);
			effect_probe_on = FALSE;
			command_dir = 0;
			for (int kind = PROBE_POWER; kind <= PROBE_DIST; kind++) {
				std::vector<size_t> want;
				for (size_t i = 0; i < shown.size(); i++)
					if (shown[i].kind == kind) want.push_back(i);
				if (want.empty()) continue;
				std::vector<s32b> got;
				for (int i = 0; i < effect_notes_n; i++)
					if (effect_notes[i].kind == kind) got.push_back(effect_notes[i].value);
				// One number shown for a kind is the number of every effect
				// of that kind (two wards of one duration); more are shown
				// one for one.
				bool one_for_all = want.size() == 1 && !got.empty();
				if (!one_for_all && got.size() != want.size()) {
					std::string g;
					for (s32b v : got) g += " " + std::to_string(v);
					return "'" + text + "': the cast noted " + std::to_string(got.size()) + " numbers of kind " +
					    std::to_string(kind) + " (" + g + " ) for " + std::to_string(want.size()) + " shown";
				}
				for (size_t j = 0; j < got.size(); j++) {
					size_t w = want[one_for_all ? 0 : j];
					const shown_effect &e = shown[w];
					if (got[j] < e.lo || got[j] > e.hi)
						return "'" + text + "': the cast used " + std::to_string(got[j]) + " for " +
						    std::to_string(e.lo) + ".." + std::to_string(e.hi);
					sums[w] += got[j];
					counts[w]++;
				}
			}
		}
		for (size_t i = 0; i < shown.size(); i++) {
			const shown_effect &e = shown[i];
			if (e.kind == SHOWN_ONLY) continue;
			double mean = sums[i] / (double)counts[i];
			if (std::fabs(mean - e.mean) > 0.15 * (double)(e.hi - e.lo) + 0.5)
				return "'" + text + "': the cast's numbers average " + std::to_string(mean) + " for " +
				    std::to_string(e.mean) + " shown";
		}
		return "";
	}
};

TEST_F(SpellNumbers, EveryInformationTextShowsWhatItsCastUses)
{
	struct {
		int L, P;
	} levels[] = { { 20, 0 }, { 40, 6 } };
	int checked = 0;
	for (int r = 1; r < MAX_REALM; r++) {
		const realm_spells *t = realm_spell_table[r];
		for (int s = 0; s < t->count; s++) {
			if (!t->rows[s].cast) continue;
			for (const auto &lv : levels) {
				for (bool hasted : { false, true }) {
					if (!is_held(r, s, hasted)) continue;
					std::string fault = check(r, s, lv.L, lv.P, hasted);
					EXPECT_EQ(fault, "") << "realm " << r << " spell " << s << " (" << t->rows[s].name << ") at level "
					                     << lv.L << " power " << lv.P << (hasted ? ", hasted" : "");
					checked++;
				}
			}
			spell_level[r][s] = 0;
		}
	}
	EXPECT_GT(checked, 2000);
	effect_probe_on = FALSE;
}

} // namespace

namespace {

// The distance words of the descriptions are one scale in every realm: a
// teleport under 30 grids even at level 40 is near, one of 200 (the most a
// teleport goes) already at level 20 is long, any other medium.
TEST_F(SpellNumbers, TeleportDescriptionsNameTheirDistanceOnOneScale)
{
	struct {
		cptr word;
		int scale;
	} words[] = { { "近距離", 0 }, { "近く", 0 }, { "中距離", 1 }, { "遠距離", 2 }, { "遠く", 2 } };
	int checked = 0;
	for (int r = 1; r < MAX_REALM; r++) {
		const realm_spells *t = realm_spell_table[r];
		for (int s = 0; s < t->count; s++) {
			if (!t->rows[s].cast) continue;
			long at[2];
			bool teleports = true;
			const int L[2] = { 20, 40 }, P[2] = { 0, 6 };
			for (int i = 0; i < 2; i++) {
				reset_world();
				std::vector<shown_effect> shown;
				std::string why;
				at[i] = -1;
				if (read_info(info(r, s, L[i], P[i]), &shown, &why))
					for (const auto &e : shown)
						if (e.kind == PROBE_DIST) at[i] = e.hi;
				teleports &= at[i] >= 0;
			}
			spell_level[r][s] = 0;
			if (!teleports) continue;
			int scale = at[1] < 30 ? 0 : (at[0] >= 200 ? 2 : 1);
			std::string desc = t->rows[s].jdesc;
			int named = -1;
			for (const auto &w : words)
				if (desc.find(w.word) != std::string::npos) named = w.scale;
			EXPECT_EQ(named, scale) << "realm " << r << " spell " << s << " (" << t->rows[s].name << ") goes " << at[0]
			                        << " and " << at[1];
			checked++;
		}
	}
	EXPECT_GE(checked, 20);
}

} // namespace
