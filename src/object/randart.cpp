// Random artifacts: powers from the random-artifact parts, and names.
#include "object/randart.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/randline.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

#include <cctype>
#include <cstring>
#include <vector>

// Turns items into random artifacts and invents names for them. artifact_scroll picks an item and
// passes it to create_artifact, which draws powers one at a time through grab_one_power, adds
// their flags and bonuses to the object, then settles pval, curse and name. Names come from text
// files or from letter statistics: build_prob counts in lprobs and ltotal which letter follows
// each pair, and make_word walks those counts after need_prob has made sure they exist. make_word
// and make_jword return static buffers, so a result must be used or copied before the next call.
u16b lprobs[27][27][27];
u16b ltotal[27][27];

// Elvish-sounding words for the name generator's letter statistics.
cptr const artifact_names_list =
    "araitho\narardcalo\narirnbrae\narymmon\nbaedhlim\nbaerdithorn\nbielheal\nbirdithond\n"
    "bodhdeadh\nbraarond\nbralthyn\nbrarnvel\nbrascalioss\nbreare\nbriessquom\nbrildrygeth\n"
    "brulgliel\nbydhvym\nbyrliosdie\ncalaebrydh\ncalieneasma\ncalimirold\ncalioaro\ncalirnym\n"
    "calordquild\ncalussnaem\ncarneny\ncathaglae\nceaslearn\ncedrie\ncerncysdea\ncicieareas\n"
    "cielquo\ncifalaen\ncildithie\nciowenum\ncondnenydh\ncyndbielnym\ndeanvarnrol\ndenelind\n"
    "didhglield\ndidhgliond\ndidyssnenym\ndieldeland\ndiesbriord\ndiodhsard\ndrameleald\n"
    "drarglam\ndrarntus\ndrarsiliss\ndrassgotus\ndrealdhurn\ndressgy\ndresssilim\ndromo\n"
    "drysglam\ndryven\ndurdtarier\ndyrdrel\nelaernel\nelaeththard\neliegloth\nelienquaem\n"
    "eliongless\neloldcul\neloldneld\nelundlorird\neluny\nfalaeltam\nfalaessmehe\nfalovalbae\n"
    "falymcel\nfarntemfand\nfeadhlorun\nfidiobald\nfielmire\nfioleth\nfionenidh\nfirnfurn\n"
    "firvalu\nfurdcaleard\nfurnthie\nfyrnseas\nfysrear\ngaernaeld\ngalmiriess\ngardfiss\n"
    "gearsilum\ngeasstearn\ngidhriethea\ngiedhfym\ngiedhthi\ngielddurd\ngiessvalund\n"
    "glafildmaes\nglearmires\nglulhiorael\nglumsila\nglurbiend\ngluthwenaen\nglyithu\n"
    "gordgloss\ngyssfaliss\nheanri\nhiolhibrien\nhiorfern\nhirseath\nhumlondlore\nhurnfydh\n"
    "hussliesily\nitheamcalu\nitheandithi\nitheaturd\nithiesvear\nithimmiress\nithimvear\n"
    "ithinlerd\nithira\nlaeriomsilo\nlardsilieth\nleadhteand\nleassceth\nlelbassloro\n"
    "liessdrel\nlirnquyares\nloralglaeld\nlorerfolfe\nlorirfan\nloruleand\nlorusfalas\n"
    "lotheladh\nlyldmoss\nmaernharn\nmealdbiold\nmealithe\nmieldrus\nmienfaliond\nmiorloryrd\n"
    "miornfesold\nmireacalies\nmiriordga\nmiromgloss\nmurdelilce\nmymhy\nnaernfea\nnaethely\n"
    "nalgiosaerd\nnasstaru\nnasybie\nneadhlion\nneaithethio\nneneasgli\nnenedhfass\n"
    "nenierntuth\nneniothhyld\nnenisgind\nnenomyfeas\nnenordny\nniorsiler\nnithdriold\n"
    "nivalord\nnydreath\nnynaenlyld\nqueavalum\nquiogofurd\nquiry\nquudharidh\nquymmos\n"
    "rearnnedh\nrerwenios\nresda\nriordhil\nsadhithyrn\nseardquar\nseassitheam\nseasvalul\n"
    "sebriess\nsenditheand\nsenenyrd\nsevaern\nsidhryweni\nsilaerdhie\nsilaetari\nsildtaryth\n"
    "silicaleas\nsilordthy\nsiludhfalir\nsiovearnlio\nsundfoth\nsylfernvie\nsymiryndtea\n"
    "taesslorael\ntaraesbae\ntaralfea\ntarilaram\nthadhhiom\nthaendreath\nthardrio\nthearhen\n"
    "thielge\nthiordglear\nthornenyrd\nthyndies\nthyrdtarae\ntiedhbie\ntienbrield\ntiquaess\n"
    "tossfior\ntundfalu\ntyciitheal\nvaedhdrir\nvaesscyrn\nvaethlor\nvalamfalyn\nvalarnbe\n"
    "valarrae\nvalehe\nvaliordara\nvalirladh\nvalisfalys\nvalulorae\nvaluthithem\nvaluvo\n"
    "vealquea\nvieldgynryl\nviomgidh\nviossbern\nvosbiess\nvurntuth\nvylmu\nvymbiengien\n"
    "vythvyr\nweneassda\nwenicemneno\nwenidhbael\nwenimbo\nweniossfea\nwenonenal\nwenumiru\n"
    "wenurnbeadh\n";

// ---- Powers ----

static bool part_fits(const randart_part *ra, const object_type *o_ptr)
{
	for (int j = 0; j < MAX_RA_TVALS; j++) {
		// The three arrays run in parallel: one matching tval with sval inside its inclusive range
		// is enough.
		if (ra->tval[j] == o_ptr->tval && ra->min_sval[j] <= o_ptr->sval && o_ptr->sval <= ra->max_sval[j]) return TRUE;
	}
	return FALSE;
}

// Picks one power that suits the object and counts it in ra_numbers, which needs max_ra_idx
// entries and must be kept between calls for the per-power maximum to hold. On FALSE neither
// ra_idx nor the counts have changed.
bool grab_one_power(int *ra_idx, object_type *o_ptr, bool good, s16b *ra_numbers)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);

	std::vector<int> ok;
	for (int i = 0; i < max_ra_idx; i++) {
		const randart_part *ra = &ra_info[i];
		if (!part_fits(ra, o_ptr)) continue;
		// good keeps only parts of positive value; otherwise only those of zero or negative value
		// remain.
		if (good ? (ra->value <= 0) : (ra->value > 0)) continue;
		if (ra_numbers[i] >= ra->max) continue;
		// A part is barred when the object already has a flag that the part excludes. The flags
		// are read afresh on each call, so the object's present state decides.
		if ((f1 & ra->aflags1) || (f2 & ra->aflags2) || (f3 & ra->aflags3) || (f4 & ra->aflags4) ||
		    (f5 & ra->aflags5) || (esp & ra->aesp))
			continue;
		ok.push_back(i);
	}

	int n = (int)ok.size();
	// The tries are bounded because every candidate may keep failing its rolls. With no candidate
	// the loop doesn't run, so Rand_div is never asked for a number below 0 candidates.
	for (int tries = 0; tries < 10 * n; tries++) {
		int i = ok[Rand_div(n)];
		const randart_part *ra = &ra_info[i];
		// A part above the player's level passes one time in the difference: 5 levels too high
		// passes 1 in 5, while 1 level too high always passes.
		if (ra->level > p_ptr->lev && Rand_div(ra->level - p_ptr->lev) != 0) continue;
		// The chance to accept is (mrarity - rarity) / mrarity: with rarity 1 and mrarity 4, the
		// rolls 1, 2 and 3 pass and 0 fails.
		if (Rand_div(ra->mrarity) >= ra->rarity) {
			*ra_idx = i;
			ra_numbers[i]++;
			return TRUE;
		}
	}
	return FALSE;
}

// The number of powers a new random artifact gets.
static int power_budget(void)
{
	int powers = 0;
	// The rows add up until the first inactive one, so active rows after a gap don't count. A row
	// of 2d3 plus 1 gives 3 to 7 powers; a negative sum becomes 0.
	for (int i = 0; i < MAX_RA_GEN && ra_gen[i].active; i++) powers += damroll(ra_gen[i].dd, ra_gen[i].ds) + ra_gen[i].plus;
	return powers < 0 ? 0 : powers;
}

// Moves the value by 1 to |size| in the direction of the sign: size -4 takes off 1 to 4. Size 0
// changes nothing and uses no random number.
static void add_bonus(s16b *v, s32b size)
{
	if (size > 0) *v += 1 + Rand_div(size);
	else if (size < 0) *v -= 1 + Rand_div(-size);
}

// Makes the object a random artifact in place. With a_scroll it is never cursed by the roll here
// and the player is asked for the name; otherwise the name is generated. Without get_name an empty
// name is stored.
bool create_artifact(object_type *o_ptr, bool a_scroll, bool get_name)
{
	char new_name[RANDART_NAME_LEN];
	bool curse = !a_scroll && Rand_div(13) == 0;
	bool limit_blows = FALSE;

	int powers = power_budget();
	// A cursed artifact gets half the powers, rounded down (7 becomes 3); the 1 in 30 doubling is
	// rolled only for those not cursed.
	if (curse) powers /= 2;
	else if (Rand_div(30) == 0) powers *= 2;

	// One use count per part, shared by all the draws below; at least one entry keeps the vector
	// from being empty.
	std::vector<s16b> uses(max_ra_idx > 0 ? max_ra_idx : 1, 0);
	s32b pval_size = 0;

	for (int i = 0; i < powers; i++) {
		int idx;
		// A draw that finds nothing still uses up one of the powers, so the artifact may end with
		// fewer than budgeted.
		if (!grab_one_power(&idx, o_ptr, TRUE, uses.data())) continue;
		const randart_part *ra = &ra_info[idx];
		if (wizard) msg_format("Additing randart power: %d", idx);

		o_ptr->art_flags1 |= ra->flags1;
		o_ptr->art_flags2 |= ra->flags2;
		o_ptr->art_flags3 |= ra->flags3;
		o_ptr->art_flags4 |= ra->flags4;
		o_ptr->art_flags5 |= ra->flags5;
		o_ptr->art_esp |= ra->esp;
		add_random_ego_flag(o_ptr, ra->fego, &limit_blows);

		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		// Checked after each power, since the power just added may bring the curse flag; the
		// object then needs the matching ident bit too.
		if (f3 & TR3_CURSED) o_ptr->ident |= IDENT_CURSED;

		add_bonus(&o_ptr->to_h, ra->max_to_h);
		add_bonus(&o_ptr->to_d, ra->max_to_d);
		add_bonus(&o_ptr->to_a, ra->max_to_a);
		// The smallest nonzero max_pval among the powers wins: 5, 0, 3 leaves 3, and a negative
		// one beats any positive one. The pval is rolled once after the loop, as all the powers
		// share it.
		if (!pval_size || (ra->max_pval && ra->max_pval < pval_size)) pval_size = ra->max_pval;
	}

	// When no power sets a size, the object keeps the pval it came with.
	if (pval_size > 0) o_ptr->pval = 1 + Rand_div(pval_size);
	else if (pval_size < 0) o_ptr->pval = -(1 + Rand_div(-pval_size));

	// Extra blows are held down when a power asked for it: pval 5 loses 1 to 3 and ends at 2 to 4.
	// The test for more than 2 also keeps the argument of Rand_div positive.
	if (limit_blows && (o_ptr->art_flags1 & TR1_BLOWS) && o_ptr->pval > 2) o_ptr->pval -= 1 + Rand_div(o_ptr->pval - 2);

	o_ptr->art_flags3 |= TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD;

	s32b total = flag_cost(o_ptr, p_ptr->lev);
	if (cheat_peek) msg_format("%ld", (long)total);

	// The curse comes after the bonuses and pval are settled, so it works on the finished numbers.
	if (curse) curse_artifact(o_ptr);

	new_name[0] = '\0';
	if (get_name) {
		if (a_scroll) {
			char answer[80] = "";
			(void)identify_fully_aux(o_ptr, nullptr);
			o_ptr->ident |= IDENT_STORE;
			// A cancelled or blank answer falls back to the player's own name.
			if (get_string("このアーティファクトを何と名付けますか？", answer, sizeof(answer)) && answer[0])
				strnfmt(new_name, sizeof(new_name), "《%s》という名の", answer);
			else
				strnfmt(new_name, sizeof(new_name), "《%s》の", player_name);
			object_aware(o_ptr);
			object_known(o_ptr);
			o_ptr->ident |= IDENT_MENTAL;
		} else {
			get_random_name(new_name);
		}
	}

	o_ptr->art_name = (u16b)quark_add(new_name);
	// The ego marks are cleared, so the object no longer counts as an ego item.
	o_ptr->name2 = 0;
	o_ptr->name2b = 0;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
	return TRUE;
}

void give_activation_power(object_type *o_ptr)
{
	// Leaves the object without an activation: no power number, no timeout and no activation flag.
	o_ptr->xtra2 = 0;
	o_ptr->timeout = 0;
	o_ptr->art_flags3 &= ~TR3_ACTIVATE;
}

int get_activation_power(void)
{
	object_type forge;
	object_wipe(&forge);
	give_activation_power(&forge);
	return forge.xtra2;
}

// ---- Names ----

#define L_END 26

// Adds the words of learn to the statistics, each letter counted under the two before it and L_END
// standing for the word's edge. The word "ab" counts a after (end, end), b after (end, a), and the
// end after (a, b). Counts add up over calls, so training twice on one list doubles them.
void build_prob(cptr learn)
{
	int c1 = L_END, c2 = L_END;
	bool in_word = FALSE;
	for (cptr s = learn;; s++) {
		int ch = (byte)*s;
		if (ch && isalpha(ch) && ch < 0x80) {
			int c = tolower(ch) - 'a';
			lprobs[c1][c2][c]++;
			ltotal[c1][c2]++;
			c1 = c2;
			c2 = c;
			in_word = TRUE;
		} else {
			// Only a real word closes with an end count; otherwise runs of separators would teach
			// the model empty words.
			if (in_word) {
				lprobs[c1][c2][L_END]++;
				ltotal[c1][c2]++;
			}
			c1 = c2 = L_END;
			in_word = FALSE;
		}
		// The test comes last so that the terminating zero first closes a word still open.
		if (!ch) break;
	}
}

// The statistics are trained at start-up; a caller that comes first still
// gets names.
static void need_prob(void)
{
	// Every word's first letter is counted under (end, end), so a zero there means that no word
	// has been learned.
	if (!ltotal[L_END][L_END]) build_prob(artifact_names_list);
}

// One draw of the next letter after a context, L_END for the end of word,
// or -1 when the context was never seen.
static int next_letter(int c1, int c2)
{
	if (!ltotal[c1][c2]) return -1;
	// A roll below the total picks the first letter whose running sum passes it: with a counted 2
	// and b 1, rolls 0 and 1 give a, and 2 gives b.
	int r = Rand_div(ltotal[c1][c2]);
	int sum = 0;
	for (int c = 0; c < 27; c++) {
		sum += lprobs[c1][c2][c];
		if (sum > r) return c;
	}
	return -1;
}

// Gives a capitalized word of 5 to 9 letters with at least one vowel, in a static buffer.
char *make_word(void)
{
	static char word_buf[16];
	need_prob();

	// Bounded: statistics that never end a word well still give a name.
	for (int restarts = 0; restarts < 1000; restarts++) {
		int c1 = L_END, c2 = L_END, len = 0, vowels = 0, ends = 0;
		bool fail = FALSE;
		while (!fail) {
			int c = next_letter(c1, c2);
			if (c < 0) {
				fail = TRUE;
			} else if (c == L_END) {
				// An end drawn too early is ignored and the next draw uses the same context. The
				// tenth such end drops the word, which stops a context that nearly always ends
				// from looping.
				if (len > 4 && vowels) {
					word_buf[len] = '\0';
					word_buf[0] = (char)toupper(word_buf[0]);
					return word_buf;
				}
				if (++ends > 9) fail = TRUE;
			} else {
				// A tenth letter drops the word and starts again, so the text and its terminator
				// stay within the 16 bytes.
				if (len > 8) {
					fail = TRUE;
				} else {
					word_buf[len++] = (char)('a' + c);
					if (is_a_vowel('a' + c)) vowels++;
					c1 = c2;
					c2 = c;
				}
			}
		}
	}
	strcpy(word_buf, "Aranel");
	return word_buf;
}

char *make_jword(void)
{
	static char jword[RANDART_NAME_LEN];
	char first[1024], second[1024];
	// Both halves are needed, so if either file gives no line the name is made from the letter
	// statistics instead.
	if (get_rnd_line("aname_f.txt", first) || get_rnd_line("aname_s.txt", second)) {
		strnfmt(jword, sizeof(jword), "%s", sindarin_to_kana(make_word()));
		return jword;
	}
	strnfmt(jword, sizeof(jword), "%s%s", first, second);
	return jword;
}

// return_name must have room for RANDART_NAME_LEN bytes; longer names are cut.
void get_random_name(char *return_name)
{
	char word[RANDART_NAME_LEN];
	if (Rand_div(2) == 0) strnfmt(word, sizeof(word), "%s", make_jword());
	else strnfmt(word, sizeof(word), "%s", sindarin_to_kana(make_word()));

	// One name in three is quoted, the others get "of".
	if (Rand_div(3) == 0) strnfmt(return_name, RANDART_NAME_LEN, "'%s'", word);
	else strnfmt(return_name, RANDART_NAME_LEN, "of %s", word);
}

// Appends a bracketed name to out, so out must already hold a terminated string in a buffer of
// RANDART_NAME_LEN bytes. Half the names join two file lines, a sixth join 2 to 4 syllables, and a
// third join 2 or 3 lines of elvish.txt.
void get_table_name(char *out)
{
	char name[RANDART_NAME_LEN] = "";
	char line[1024];
	int k = Rand_div(3);

	if (Rand_div(2) == 0) {
		char second[1024];
		if (!get_rnd_line("aname_f.txt", line) && !get_rnd_line("aname_s.txt", second))
			strnfmt(name, sizeof(name), "%s%s", line, second);
	} else if (Rand_div(3) == 1) {
		for (int i = 0; i < k + 2; i++) {
			size_t n = strlen(name);
			// Each piece is written at the current end with only the remaining room, so a long
			// name is cut rather than overrun.
			strnfmt(name + n, sizeof(name) - n, "%s", syllables[Rand_div(MAX_SYLLABLES)]);
		}
	} else {
		int lines = Rand_div(2) + 2;
		for (int i = 0; i < lines; i++) {
			if (get_rnd_line("elvish.txt", line)) break;
			size_t n = strlen(name);
			strnfmt(name + n, sizeof(name) - n, "%s", line);
		}
	}

	size_t n = strlen(out);
	// With no room left for even one more character, out stays as it is.
	if (n + 1 >= RANDART_NAME_LEN) return;
	strnfmt(out + n, RANDART_NAME_LEN - n, "『%s』", sindarin_to_kana(name));
}

// ---- The artifact-creation scroll ----

bool artifact_scroll(void)
{
	int item;
	char o_name[160];

	// The filter must be set before get_item, which offers items through it.
	item_tester_hook = item_tester_hook_artifactable;
	if (!get_item(&item, "どのアイテムを強化しますか? ", "強化できるアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(item);
	if (!o_ptr) return FALSE;

	// The name is taken before any change, so the messages below describe the item as it was
	// picked.
	object_desc(o_name, o_ptr, FALSE, 0);
	msg_format("%s は眩い光を発した！", o_name);

	bool okay = FALSE;
	if (artifact_p(o_ptr)) {
		msg_format("%s には既にアーティファクトです！", o_name);
	} else if (o_ptr->name2) {
		msg_format("%sは既に名のあるアイテムです！", o_name);
	} else {
		// Only one piece can become the artifact; the rest of the stack is lost, so 5 pieces
		// report 4 broken. The message comes before number is cut because it needs the old count.
		if (o_ptr->number > 1) {
			msg_print("複数のアイテムに魔法をかけるだけのエネルギーはありません！");
			msg_format("%d 個の%sが壊れた！", o_ptr->number - 1, o_name);
			o_ptr->number = 1;
		}
		okay = create_artifact(o_ptr, TRUE, TRUE);
	}

	if (!okay) {
		if (flush_failure) flush();
		msg_print("強化に失敗した。");
	}
	// TRUE means an item was chosen, even if it was refused; FALSE comes back only when there was
	// none to work on.
	return TRUE;
}
