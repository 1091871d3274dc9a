// The magic spoilers: "ess-info.spo" (what each of the alchemist's essences
// makes) and "spell.spo" (every realm's books and spells, with the effect
// text the spell lists show).
#include "debug/wizard1.h"

#include <cstring>

#include "core/defines.h"
#include "core/list-tvals.h"
#include "core/option.h"
#include "core/types.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "object/object1.h"
#include "object/object2.h"

// ---- "ess-info.spo" ----

// The short class name an ego recipe names.
static cptr get_tval_name(int tval)
{
	switch (tval) {
	case TV_HAFTED: return "鈍器";
	case TV_POLEARM: return "ポールアーム";
	case TV_SWORD: return "ソード";
	case TV_AXE: return "斧";
	case TV_BOOTS: return "ブーツ";
	case TV_GLOVES: return "グローブ";
	case TV_HELM: return "ヘルム";
	case TV_CROWN: return "冠";
	case TV_CLOAK: return "マント";
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR: return "ハード・アーマー";
	}
	return "";
}

// The name of a kind as a store shows it, with its article.
static void kind_name(char *buf, int k_idx)
{
	object_type forge;
	object_prep(&forge, k_idx);
	object_desc_store(buf, &forge, TRUE, 0);
}

static void spoil_essence(const alchemist_recipe_row &row)
{
	int k_idx = spoiler_find_kind(TV_BATERIE, row.essence);
	cptr name = k_idx ? k_name + (english_object ? k_info[k_idx].name : k_info[k_idx].jname) : "???";
	spoil_out(format("%sのエッセンス :\n", name));
	spoil_out("作成可能なアイテム:\n");

	for (const alchemist_ego_recipe &e : row.ego) {
		// An ego the ego table lacks has no name to give.
		if (!e.ego || e.ego < 0 || e.ego >= max_e_idx) continue;
		const ego_item_type *e_ptr = &e_info[e.ego];
		spoil_out(format("- %s%s (%d エッセンス)\n", e_name + (english_object ? e_ptr->name : e_ptr->jname),
			get_tval_name(e.tval), (int)e.need));
	}
	spoil_out("\n");

	for (const alchemist_item_recipe &it : row.item) {
		if (!it.tval) continue;
		int from = spoiler_find_kind(it.tval, it.sval);
		int to = spoiler_find_kind(it.result_tval, it.result_sval);
		if (!from || !to) continue;
		char a[160], b[160];
		kind_name(a, from);
		kind_name(b, to);
		// A wand or staff made again of its own kind keeps its charges
		// and gains one: it is charged, not changed.
		if (from == to) spoil_out(format("- %s に 1 回分を充填 (%d エッセンス)\n", a, (int)it.need));
		else spoil_out(format("- %s を %s に変換 (%d エッセンス)\n", a, b, (int)it.need));
	}
	spoil_out("\n---------------------------------------\n\n");
}

errr spoil_bateries(cptr fname)
{
	if (!spoiler_open(fname)) return -1;

	spoiler_underline(format("Essence Spoiler for Kestrune Version %d.%d.%d", SPOILER_VERSION_MAJOR,
		SPOILER_VERSION_MINOR, SPOILER_VERSION_PATCH));
	spoil_out("\n\n");

	for (const alchemist_recipe_row &row : alchemist_recipes)
		if (row.essence) spoil_essence(row);

	return spoiler_close(fname);
}

// ---- "spell.spo" ----

// The book spells print at the level they are first learned at.
#define SPOILER_SPELL_LEVEL 0

static void spoil_book(int realm, int k_idx)
{
	object_type forge;
	object_prep(&forge, k_idx);
	char name[160];
	object_desc_store(name, &forge, FALSE, 0);
	std::fprintf(fff, "%s\n\n", name);

	byte spells[MAX_REALM_SPELLS];
	int n = book_spells(realm, forge.sval, spells);
	std::fprintf(fff, "   名前                          Lv   MP 失率 効果\n");
	for (int i = 0; i < n; i++) {
		int s = spells[i];
		const realm_spell_stats &st = realm_info_base[realm][s];
		if (st.level > 98) continue;

		spell_txt[0] = '\0';
		info_spell = TRUE;
		realm_spell_info[realm](s, SPOILER_SPELL_LEVEL);
		info_spell = FALSE;

		std::fprintf(fff, "%c) %-30s%2d %4d %3d%%%s\n", 'a' + i, spell_text(realm, s, 0), st.level, st.mana, st.fail,
			spell_txt);
		std::fprintf(fff, "   %s\n", spell_text(realm, s, 1));
	}
	std::fprintf(fff, "\n");
}

static void spoil_realm(int realm)
{
	cptr const(*names)[2] = english_object ? realm_names : J_realm_names;
	spoiler_underline(names[realm][0]);
	spoil_out(format("\n%s\n\n", names[realm][1]));

	// The first kind of each sval is the realm's book of that sval.
	int tval = TV_VALARIN_BOOK - REALM_VALARIN + realm;
	for (int sval = 0; sval < 255; sval++) {
		int k_idx = spoiler_find_kind(tval, sval);
		if (k_idx) spoil_book(realm, k_idx);
	}

	spoiler_out_n_chars(78, '-');
	std::fprintf(fff, "\n\n");
}

errr spoil_spells(cptr fname)
{
	if (!spoiler_open(fname)) return -1;

	spoiler_underline(format("Spell Spoiler for Kestrune Version %d.%d.%d", SPOILER_VERSION_MAJOR,
		SPOILER_VERSION_MINOR, SPOILER_VERSION_PATCH));
	spoil_out("\n\n");

	for (int realm = REALM_VALARIN; realm < MAX_REALM; realm++) spoil_realm(realm);

	return spoiler_close(fname);
}
