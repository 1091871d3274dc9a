// A seeded sweep over every item use: each potion, scroll, parchment, staff,
// wand, rod tip, food, fire stone, meat cure and activation number, used on
// the same small level from the same seed with the same keys, writing down
// what it printed and showed, the character's state, the generator's state,
// the pack, the floor, the monsters, the map and the result. Two sweeps from
// one seed must be identical. With DURNVEL_SWEEP_OUT naming a directory,
// each family's sweep is also written there (one file per family), so that
// a change to the item code can be compared whole with the code before it;
// DURNVEL_SWEEP_ONLY ("|artifact 144|quaff 71:3|") runs only the cases
// named, to look at one closely.
#include "support/world_fixture.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd2.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "platform/headless/main-hdl.h"

namespace {

const u32b sweep_seed = 20240611;

// The key scripts every use is tried with: one that answers prompts (a
// direction, yes, the first item) and one that refuses them.
const char *const answer_keys[] = { "6ya6y", "\x1b\x1b\x1b" };
// Activations also choose rune spells and the ring of power's powers.
const char *const activation_keys[] = { "6ya6y", "\x1b\x1b\x1b", "1", "c6", "r" };

u32b fnv(u32b h, const void *p, size_t n)
{
	const unsigned char *b = static_cast<const unsigned char *>(p);
	for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 16777619u;
	return h;
}
template <class T>
u32b fnv_of(u32b h, const T &v)
{
	return fnv(h, &v, sizeof(v));
}

// The tables the uses may write, kept as loaded and put back before each use.
struct table_copy {
	std::vector<object_kind> k;
	std::vector<artifact_type> a;
	std::vector<monster_race> r;
	std::vector<ego_item_type> e;
	std::vector<s16b> dlv;
	std::vector<random_artifact> ra;
	std::vector<fate_record> fate;
	std::vector<inscription_type> ins;

	void take()
	{
		k.assign(k_info, k_info + max_k_idx);
		a.assign(a_info, a_info + max_a_idx);
		r.assign(r_info, r_info + max_r_idx);
		e.assign(e_info, e_info + max_e_idx);
		if (max_dlv) dlv.assign(max_dlv, max_dlv + max_d_idx);
		ra.assign(random_artifacts, random_artifacts + MAX_RANDARTS);
		fate.assign(fates, fates + MAX_FATES);
		ins.assign(inscription_info, inscription_info + MAX_INSCRIPTIONS);
	}
	void put_back() const
	{
		std::copy(k.begin(), k.end(), k_info);
		std::copy(a.begin(), a.end(), a_info);
		std::copy(r.begin(), r.end(), r_info);
		std::copy(e.begin(), e.end(), e_info);
		if (max_dlv) std::copy(dlv.begin(), dlv.end(), max_dlv);
		std::copy(ra.begin(), ra.end(), random_artifacts);
		std::copy(fate.begin(), fate.end(), fates);
		std::copy(ins.begin(), ins.end(), inscription_info);
	}
};

class ItemUseSweep : public LevelTest {
  protected:
	std::vector<object_type> inv;
	object_type *old_inv = nullptr;
	table_copy tables;
	player_class tp_class{};
	std::vector<s16b> old_hp;
	std::string out;

	void SetUp() override
	{
		LevelTest::SetUp();
		old_inv = inventory;
		inv.assign(INVEN_TOTAL, object_type{});
		inventory = inv.data();
		tables.take();
		old_hp.assign(player_hp, player_hp + PY_MAX_LEVEL);
	}
	void TearDown() override
	{
		tables.put_back();
		std::copy(old_hp.begin(), old_hp.end(), player_hp);
		inventory = old_inv;
		inven_cnt = equip_cnt = 0;
		LevelTest::TearDown();
	}

	static void human_body()
	{
		std::memset(p_ptr->body_parts, 0, sizeof(p_ptr->body_parts));
		const int kinds[] = { INVEN_WIELD, INVEN_BOW, INVEN_RING, INVEN_RING, INVEN_NECK, INVEN_LITE, INVEN_BODY,
			INVEN_OUTER, INVEN_ARM, INVEN_HEAD, INVEN_HANDS, INVEN_FEET, INVEN_CARRY, INVEN_AMMO, INVEN_TOOL };
		const int at[] = { 24, 27, 28, 29, 34, 36, 37, 38, 39, 42, 44, 47, 49, 50, 51 };
		for (size_t i = 0; i < sizeof(at) / sizeof(at[0]); i++) p_ptr->body_parts[at[i] - INVEN_WIELD] = (byte)kinds[i];
	}

	// An object of the tval and sval; a sval the data lack keeps the first
	// kind of the tval, so that the number still reaches the item code.
	static object_type make(int tval, int sval)
	{
		s16b k = lookup_kind(tval, sval);
		for (int i = 1; !k && i < max_k_idx; i++)
			if (k_info[i].tval == tval) k = (s16b)i;
		object_type o{};
		if (k) object_prep(&o, k);
		o.tval = (byte)tval;
		o.sval = (byte)sval;
		o.number = 1;
		return o;
	}

	static void put(int slot, const object_type &o)
	{
		if (!inventory[slot].k_idx) {
			if (slot < INVEN_WIELD) inven_cnt++;
			else equip_cnt++;
		}
		inventory[slot] = o;
	}

	// The same start for every use: the shipped tables as loaded, a fresh
	// open level with two hostile monsters east and north of the player, a
	// wounded level 25 character with a few ailments, a dagger and a wand to
	// be chosen by the prompts, a weapon and armour worn.
	void fresh_case()
	{
		// A new front end: no keys, no screen left from the last use.
		nuke_hdl();
		ASSERT_EQ(init_hdl(80, 24), 0);
		tables.put_back();
		reset_input();
		reset_messages();
		reset_world();
		open_level_make(22, 66, 10, 30);
		wipe_hooks();
		// The generator stirs from where it stands: start it from one place.
		Rand_place = 0;
		Rand_state_init(sweep_seed);
		if (p_ptr->powers) std::memset(p_ptr->powers, 0, (size_t)power_max);
		// The object and monster generators as a fresh level finds them: the
		// kind table is made again for the first object.
		match_theme = obj_theme{ 0, 0, 0, 0 };
		alloc_kind_table_valid = FALSE;
		get_obj_num_hook = nullptr;
		get_mon_num_hook = nullptr;
		(void)get_mon_num_prep();
		object_level = dun_level;
		rating = 0;
		good_item_flag = FALSE;
		hack_apply_magic_power = 0;
		coin_type = 0;
		died_from[0] = '\0';

		for (auto &o : inv) o = object_type{};
		inven_cnt = equip_cnt = 0;
		item_tester_hook = nullptr;
		item_tester_tval = 0;
		command_see = command_wrk = 0;
		command_new = 0;
		command_cmd = 0;
		command_dir = 0;
		energy_use = 0;
		hdl_starved = 0;

		human_body();
		p_ptr->expfact = 100;
		p_ptr->lev = p_ptr->max_plv = 25;
		p_ptr->exp = p_ptr->max_exp = player_exp[23] + 100;
		for (int i = 0; i < PY_MAX_LEVEL; i++) player_hp[i] = (s16b)(12 * (i + 1));
		for (int i = 0; i < 6; i++) {
			p_ptr->stat_max[i] = 16;
			p_ptr->stat_cur[i] = 12;
		}
		p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SANITY;
		update_stuff();
		p_ptr->chp = (s16b)(p_ptr->mhp / 3);
		p_ptr->msp = 60;
		p_ptr->csp = 10;
		p_ptr->csane = (s16b)(p_ptr->msane / 2);
		p_ptr->mtp = 40;
		p_ptr->ctp = 5;
		p_ptr->poisoned = 10;
		p_ptr->afraid = 6;
		p_ptr->cut = 30;
		p_ptr->skill_dev = 80;
		p_ptr->skill_sav = 30;
		p_ptr->food = 4000;
		p_ptr->au = 500;
		p_ptr->instrument_tune = 255;

		int r = sturdy_race();
		if (r) {
			(void)place_awake_monster(10, 34, r, MSTATUS_ENEMY);
			(void)place_awake_monster(6, 30, r, MSTATUS_ENEMY);
		}
		put(1, make(TV_SWORD, 1));
		object_type wand = make(TV_WAND, 3);
		wand.pval = 2;
		put(2, wand);
		put(INVEN_WIELD, make(TV_SWORD, 4));
		put(INVEN_BODY, make(TV_SOFT_ARMOR, 2));
		p_ptr->update = p_ptr->redraw = p_ptr->window = p_ptr->notice = 0;
		hdl_clear_calls();
		waits_seen = hdl_waits().size();
	}
	size_t waits_seen = 0;

	// The first ordinary race with hit points enough to show what a bolt or
	// a ball did to it.
	static int sturdy_race()
	{
		for (int r = 1; r < max_r_idx; r++) {
			const monster_race &race = r_info[r];
			if (!race.name || !race.speed || (race.flags1 & (RF1_UNIQUE | RF1_NEVER_MOVE))) continue;
			if (race.level >= 20 && race.hdice * race.hside >= 400) return r;
		}
		return 0;
	}

	static void line(std::string &s, cptr fmt, ...)
	{
		char buf[1024];
		va_list vp;
		va_start(vp, fmt);
		(void)std::vsnprintf(buf, sizeof(buf), fmt, vp);
		va_end(vp);
		s += buf;
		s += '\n';
	}

	static void object_line(std::string &s, cptr where, int i, const object_type &o)
	{
		line(s, "  %s %d: k%d %d/%d n%d p%ld/%d/%ld t%d x%d/%d id%d e%d/%d/%d a%d h%d d%d ac%d w%ld f%lx/%lx/%lx/%lx", where,
		    i, o.k_idx, o.tval, o.sval, o.number, (long)o.pval, o.pval2, (long)o.pval3, o.timeout, o.xtra1, o.xtra2,
		    o.ident, o.name1, o.name2, o.name2b, o.to_a, o.to_h, o.to_d, o.ac, (long)o.weight, (unsigned long)o.art_flags1,
		    (unsigned long)o.art_flags2, (unsigned long)o.art_flags3, (unsigned long)o.art_flags4);
	}

	// Everything the use may have changed, as text.
	void record(cptr what, cptr keys, long ret)
	{
		std::string s;
		std::string k;
		for (cptr c = keys; *c; c++) k += (*c == 27) ? std::string("^[") : std::string(1, *c);
		line(s, "== %s keys=%s ret=%ld", what, k.c_str(), ret);
		for (const std::string &m : messages()) s += "  m " + m + "\n";
		u32b wh = 2166136261u;
		const auto &waits = hdl_waits();
		for (size_t i = waits_seen; i < waits.size(); i++)
			for (const std::string &row : waits[i]) wh = fnv(wh, row.data(), row.size());
		line(s, "  waits %d/%08lx left %d starved %d", (int)(waits.size() - waits_seen), (unsigned long)wh, hdl_pending(),
		    hdl_starved);
		line(s, "  hp %d/%d sp %ld/%ld san %d/%d tp %d/%d exp %ld/%ld lev %d at %d,%d food %d au %ld", p_ptr->chp,
		    p_ptr->mhp, (long)p_ptr->csp, (long)p_ptr->msp, p_ptr->csane, p_ptr->msane, p_ptr->ctp, p_ptr->mtp,
		    (long)p_ptr->exp, (long)p_ptr->max_exp, p_ptr->lev, py, px, p_ptr->food, (long)p_ptr->au);
		line(s, "  energy %d/%ld leaving %d death %d died %s dlev %d recall %d/%d tune %d", energy_use,
		    (long)p_ptr->energy, p_ptr->leaving, death, died_from, dun_level, p_ptr->word_recall, p_ptr->recall_dungeon,
		    p_ptr->instrument_tune);
		line(s, "  stats %d %d %d %d %d %d / %d %d %d %d %d %d", p_ptr->stat_cur[0], p_ptr->stat_cur[1], p_ptr->stat_cur[2],
		    p_ptr->stat_cur[3], p_ptr->stat_cur[4], p_ptr->stat_cur[5], p_ptr->stat_max[0], p_ptr->stat_max[1],
		    p_ptr->stat_max[2], p_ptr->stat_max[3], p_ptr->stat_max[4], p_ptr->stat_max[5]);
		line(s, "  timed fast %d slow %d blind %d para %d conf %d afraid %d image %d pois %d cut %d stun %d", p_ptr->fast,
		    p_ptr->slow, p_ptr->blind, p_ptr->paralyzed, p_ptr->confused, p_ptr->afraid, p_ptr->image, p_ptr->poisoned,
		    p_ptr->cut, p_ptr->stun);
		line(s, "  timed pe %d inv %d hero %d shero %d bless %d sinv %d infra %d esp %d wraith %d mimic %d/%d",
		    p_ptr->protevil, p_ptr->invuln, p_ptr->hero, p_ptr->shero, p_ptr->blessed, p_ptr->tim_invis, p_ptr->tim_infra,
		    p_ptr->tim_esp, p_ptr->tim_wraith, p_ptr->mimic_form, p_ptr->tim_mimic);
		line(s, "  oppose %d %d %d %d %d invis %d/%d bb %d one %d confusing %d spells %d/%d muta %lx/%lx/%lx hpmod %d",
		    p_ptr->oppose_acid, p_ptr->oppose_elec, p_ptr->oppose_fire, p_ptr->oppose_cold, p_ptr->oppose_pois,
		    p_ptr->tim_invisible, p_ptr->tim_inv_pow, p_ptr->black_breath, p_ptr->allow_one_death, p_ptr->confusing,
		    p_ptr->new_spells, p_ptr->xtra_spells, (unsigned long)p_ptr->muta1, (unsigned long)p_ptr->muta2,
		    (unsigned long)p_ptr->muta3, p_ptr->hp_mod);
		line(s, "  flags upd %lx red %lx win %lx notice %lx", (unsigned long)p_ptr->update, (unsigned long)p_ptr->redraw,
		    (unsigned long)p_ptr->window, (unsigned long)p_ptr->notice);
		line(s, "  rng %d %08lx quick %d %08lx", Rand_place, (unsigned long)fnv(2166136261u, Rand_state, sizeof(Rand_state)),
		    Rand_quick, (unsigned long)Rand_value);
		for (int i = 0; i < INVEN_TOTAL; i++)
			if (inventory[i].k_idx) object_line(s, "inv", i, inventory[i]);
		for (int i = 1; i < o_max; i++)
			if (o_list[i].k_idx) object_line(s, "obj", i, o_list[i]);
		for (int i = 1; i < m_max; i++) {
			const monster_type &m = m_list[i];
			if (!m.r_idx) continue;
			line(s, "  mon %d: r%d at %d,%d hp %d/%d sleep %d speed %d st %d/%d/%d status %d", i, m.r_idx, m.fy, m.fx, m.hp,
			    m.maxhp, m.csleep, m.mspeed, m.stunned, m.confused, m.monfear, m.status);
		}
		u32b ch = 2166136261u;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) {
				const cave_grid &c = cave[y][x];
				ch = fnv_of(ch, c.feat);
				ch = fnv_of(ch, c.info);
				ch = fnv_of(ch, c.m_idx);
				ch = fnv_of(ch, c.o_idx);
				ch = fnv_of(ch, c.special);
				ch = fnv_of(ch, c.special2);
			}
		u32b kh = 2166136261u;
		for (int i = 0; i < max_k_idx; i++) {
			kh = fnv_of(kh, k_info[i].aware);
			kh = fnv_of(kh, k_info[i].tried);
		}
		u32b rh = 2166136261u;
		for (int i = 0; i < max_r_idx; i++) {
			const monster_race &r = r_info[i];
			rh = fnv_of(rh, r.max_num);
			rh = fnv_of(rh, r.cur_num);
			rh = fnv_of(rh, r.r_flags1);
			rh = fnv_of(rh, r.r_flags6);
			rh = fnv_of(rh, r.r_drop_gold);
		}
		u32b ah = 2166136261u;
		for (int i = 0; i < max_a_idx; i++) ah = fnv_of(ah, a_info[i].cur_num);
		for (int i = 0; i < MAX_FATES; i++) ah = fnv_of(ah, fates[i].know);
		line(s, "  cave %08lx kinds %08lx races %08lx arts %08lx target %d", (unsigned long)ch, (unsigned long)kh,
		    (unsigned long)rh, (unsigned long)ah, target_who);
		out += s;
		// The next case's object is made from the tables as loaded.
		tables.put_back();
	}

	// The slot where an object is worn, on the fresh case's body.
	static const int WORN = -1;
	static int worn_slot(const object_type &o)
	{
		int slot = wield_slot(&o);
		return (slot >= INVEN_WIELD && slot < INVEN_TOTAL) ? slot : INVEN_WIELD;
	}

	// Whether DURNVEL_SWEEP_ONLY, when set, names the case.
	static bool wanted(cptr what)
	{
		cptr only = std::getenv("DURNVEL_SWEEP_ONLY");
		return !only || std::strstr(only, (std::string("|") + what + "|").c_str());
	}

	// Uses the object in the slot (WORN: where it is worn) by the command; a
	// prompt that opens on the equipment switches to the pack first.
	template <class F>
	void use(cptr what, const object_type &o, int slot, F cmd, cptr keys, bool opens_on_equipment = false)
	{
		if (!wanted(what)) return;
		fresh_case();
		if (slot == WORN) slot = worn_slot(o);
		put(slot, o);
		std::string all = std::string(opens_on_equipment && slot < INVEN_WIELD ? "/" : "") + index_to_label(slot) + keys;
		hdl_feed(all.c_str());
		cmd();
		record(what, all.c_str(), 0);
	}

	// Writes the sweep to the directory named by DURNVEL_SWEEP_OUT, if any.
	static void write_out(cptr family, const std::string &text)
	{
		cptr dir = std::getenv("DURNVEL_SWEEP_OUT");
		if (!dir || !*dir) return;
		std::string path = std::string(dir) + "/" + family + ".txt";
		FILE *f = std::fopen(path.c_str(), "wb");
		ASSERT_NE(f, nullptr) << path;
		std::fwrite(text.data(), 1, text.size(), f);
		std::fclose(f);
	}

	// Runs the sweep twice: the two must be the same, byte for byte.
	template <class F>
	void sweep_twice(cptr family, F sweep)
	{
		out.clear();
		sweep();
		std::string first = out;
		out.clear();
		sweep();
		EXPECT_EQ(first.size(), out.size());
		EXPECT_TRUE(first == out) << family << ": two sweeps from one seed differ";
		if (first != out) write_out((std::string(family) + "-again").c_str(), out);
		if (!std::getenv("DURNVEL_SWEEP_ONLY")) {
			EXPECT_GT(first.size(), 1000u);
		}
		write_out(family, first);
	}

	template <class F>
	void sweep_svals(int tval, int last, F cmd, cptr name)
	{
		for (int sval = 0; sval <= last; sval++)
			for (cptr keys : answer_keys) {
				char what[80];
				std::snprintf(what, sizeof(what), "%s %d:%d", name, tval, sval);
				object_type o = make(tval, sval);
				if (tval == TV_STAFF || tval == TV_WAND) o.pval = 3;
				use(what, o, 0, cmd, keys);
			}
	}
};

TEST_F(ItemUseSweep, Potions)
{
	sweep_twice("potions", [this] {
		sweep_svals(TV_POTION, 69, do_cmd_quaff_potion, "quaff");
		sweep_svals(TV_POTION2, 24, do_cmd_quaff_potion, "quaff");
		// The effect routine alone, with its result.
		const int tvals[] = { TV_POTION, TV_POTION2, TV_SCROLL };
		for (int tval : tvals)
			for (int sval = 0; sval <= 69; sval++) {
				char what[80];
				std::snprintf(what, sizeof(what), "quaff_potion %d:%d", tval, sval);
				if (!wanted(what)) continue;
				fresh_case();
				hdl_feed(answer_keys[0]);
				bool r = quaff_potion(tval, sval, 7);
				record(what, answer_keys[0], r);
			}
	});
}

TEST_F(ItemUseSweep, Scrolls)
{
	sweep_twice("scrolls", [this] {
		sweep_svals(TV_SCROLL, 59, do_cmd_read_scroll, "read");
		const int parchments[] = { 0, 1, 2, 3, 20, 100, 101, 107, 150, 200, 201, 255 };
		for (int sval : parchments) {
			object_type o = make(TV_PARCHEMENT, sval);
			use("parchment", o, 0, do_cmd_read_scroll, answer_keys[0]);
		}
	});
}

TEST_F(ItemUseSweep, StavesAndWands)
{
	sweep_twice("devices", [this] {
		sweep_svals(TV_STAFF, 39, do_cmd_use_staff, "use");
		sweep_svals(TV_WAND, 39, do_cmd_aim_wand, "aim");
	});
}

TEST_F(ItemUseSweep, RodTips)
{
	sweep_twice("rods", [this] {
		const int bodies[] = { 10, 30 };
		for (int body : bodies)
			for (int tip = 0; tip <= 39; tip++) {
				// The home needs the town's stores, which this level lacks.
				if (tip == 30) continue;
				for (int aware = 0; aware < 2; aware++)
					for (cptr keys : answer_keys) {
						object_type o = make(TV_ROD_MAIN, body);
						o.pval = tip;
						o.timeout = 500;
						char what[80];
						std::snprintf(what, sizeof(what), "zap body %d tip %d aware %d", body, tip, aware);
						if (!wanted(what)) continue;
						fresh_case();
						k_info[o.k_idx].aware = aware != 0;
						put(0, o);
						std::string all = std::string("a") + keys;
						hdl_feed(all.c_str());
						do_cmd_zap_rod();
						record(what, all.c_str(), 0);
					}
			}
	});
}

TEST_F(ItemUseSweep, FoodAndStones)
{
	sweep_twice("food", [this] {
		sweep_svals(TV_FOOD, 49, do_cmd_eat_food, "eat");
		// Fire stones feed only those who eat them.
		for (int sval = 0; sval <= 9; sval++) {
			char what[80];
			std::snprintf(what, sizeof(what), "eat stone %d", sval);
			if (!wanted(what)) continue;
			fresh_case();
			tp_class = *cp_ptr;
			tp_class.flags1 |= PR1_TP;
			cp_ptr = &tp_class;
			put(0, make(TV_FIRESTONE, sval));
			hdl_feed("a");
			do_cmd_eat_food();
			record(what, "a", 0);
		}
		// Meat steeped in each potion.
		for (int sval = 0; sval <= 63; sval++) {
			char what[80];
			std::snprintf(what, sizeof(what), "cure meat %d", sval);
			if (!wanted(what)) continue;
			fresh_case();
			object_type meat = make(TV_CORPSE, 5);
			meat.pval2 = 1;
			meat.weight = 100;
			meat.pval = 80;
			meat.timeout = 10;
			put(0, meat);
			object_type potion = make(TV_POTION, sval);
			potion.number = 2;
			potion.ident |= IDENT_KNOWN;
			put(3, potion);
			hdl_feed("ad2\r");
			do_cmd_cure_meat();
			record(what, "ad2\\r", 0);
		}
	});
}

class ActivationSweep : public ItemUseSweep {
  protected:
	static object_type activatable(object_type o)
	{
		o.ident |= IDENT_KNOWN;
		o.art_flags3 |= TR3_ACTIVATE;
		return o;
	}


	void activate_all(cptr what, const object_type &o, int slot)
	{
		for (cptr keys : activation_keys) use(what, o, slot, do_cmd_activate, keys, true);
	}
};

TEST_F(ActivationSweep, FixedArtifacts)
{
	sweep_twice("artifacts", [this] {
		for (int a = 0; a < max_a_idx && a < 256; a++) {
			const artifact_type &art = a_info[a];
			object_type o = art.tval ? make(art.tval, art.sval) : make(TV_SWORD, 4);
			o.name1 = (byte)a;
			o = activatable(o);
			char what[80];
			std::snprintf(what, sizeof(what), "artifact %d", a);
			activate_all(what, o, WORN);
		}
		// A recharging artifact.
		object_type o = activatable(make(TV_SWORD, 4));
		o.name1 = 1;
		o.timeout = 5;
		activate_all("artifact 1 recharging", o, INVEN_WIELD);
	});
}

TEST_F(ActivationSweep, RandomPowers)
{
	sweep_twice("random", [this] {
		// The random-artifact kind carries a row of the activation table.
		for (int row = -1; row <= MAX_ACTIVATIONS; row++) {
			object_type o = activatable(make(TV_RANDART, 0));
			o.pval2 = (s16b)row;
			char what[80];
			std::snprintf(what, sizeof(what), "randart row %d", row);
			activate_all(what, o, 0);
		}
		// A named random artifact carries its power's number.
		for (int n = -1; n <= 175; n++) {
			object_type o = activatable(make(TV_SWORD, 4));
			o.art_name = (u16b)quark_add("sweep");
			o.xtra2 = (s16b)n;
			char what[80];
			std::snprintf(what, sizeof(what), "named power %d", n);
			activate_all(what, o, INVEN_WIELD);
			// The power alone, with its result.
			std::snprintf(what, sizeof(what), "activate_random_artifact %d", n);
			if (!wanted(what)) continue;
			fresh_case();
			put(INVEN_WIELD, o);
			hdl_feed(activation_keys[0]);
			bool r = activate_random_artifact(&inventory[INVEN_WIELD]);
			record(what, activation_keys[0], r);
		}
	});
}

TEST_F(ActivationSweep, EgosAndKinds)
{
	sweep_twice("egos", [this] {
		for (int e = 0; e < max_e_idx && e < 256; e++) {
			object_type o = activatable(make(TV_SWORD, 4));
			o.name2 = (s16b)e;
			o.pval2 = GF_FIRE;
			char what[80];
			std::snprintf(what, sizeof(what), "ego %d", e);
			activate_all(what, o, INVEN_WIELD);
		}
		const int second[] = { 15, 23, 72, 99, 102, 130 };
		for (int e : second) {
			object_type o = activatable(make(TV_SWORD, 4));
			o.name2b = (s16b)e;
			char what[80];
			std::snprintf(what, sizeof(what), "second ego %d", e);
			activate_all(what, o, INVEN_WIELD);
		}
		// Two egos with powers: the one tried first acts.
		const int pairs[][2] = { { 15, 99 }, { 99, 15 }, { 102, 130 }, { 23, 72 }, { 72, 23 }, { 4, 15 } };
		for (const auto &pair : pairs) {
			object_type o = activatable(make(TV_SWORD, 4));
			o.name2 = (s16b)pair[0];
			o.name2b = (s16b)pair[1];
			o.pval2 = GF_COLD;
			char what[80];
			std::snprintf(what, sizeof(what), "egos %d and %d", pair[0], pair[1]);
			activate_all(what, o, INVEN_WIELD);
			// On an instrument, the thunderous blast still comes first.
			object_type horn = activatable(make(TV_INSTRUMENT, 2));
			horn.name2 = (s16b)pair[0];
			horn.name2b = (s16b)pair[1];
			horn.pval2 = 4;
			std::snprintf(what, sizeof(what), "instrument egos %d and %d", pair[0], pair[1]);
			activate_all(what, horn, WORN);
		}
		struct {
			int tval, last;
		} kinds[] = { { TV_AMULET, 30 }, { TV_RING, 60 }, { TV_DRAG_ARMOR, 35 }, { TV_INSTRUMENT, 12 }, { TV_EGG, 2 } };
		for (const auto &k : kinds)
			for (int sval = 0; sval <= k.last; sval++) {
				object_type o = activatable(make(k.tval, sval));
				if (k.tval == TV_INSTRUMENT) o.pval2 = (s16b)(sval % 12);
				char what[80];
				std::snprintf(what, sizeof(what), "kind %d:%d", k.tval, sval);
				activate_all(what, o, k.tval == TV_EGG ? 0 : WORN);
			}
		// Instruments and eggs while they recharge.
		object_type song = activatable(make(TV_INSTRUMENT, 1));
		song.timeout = 3;
		activate_all("instrument recharging", song, WORN);
		object_type egg = activatable(make(TV_EGG, 1));
		egg.timeout = 3;
		activate_all("egg recharging", egg, 0);
		// Rune spells, the first recharging and then both.
		object_type runes = activatable(make(TV_SWORD, 4));
		runes.name2 = 4;
		runes.pval = 1 | (2 << 16);
		runes.pval2 = 3 | (4 << 8);
		runes.pval3 = 1 | (2 << 16);
		activate_all("runes", runes, INVEN_WIELD);
		runes.timeout = 4;
		activate_all("runes first recharging", runes, INVEN_WIELD);
		runes.xtra2 = 4;
		activate_all("runes both recharging", runes, INVEN_WIELD);
	});
}

} // namespace
