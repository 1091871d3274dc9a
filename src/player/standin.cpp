// Stand-ins for player services not built yet: the character's name, the
// chaos patrons' level-up reward and names, the standing with the deity
// with its graver punishments, and wishes.
// Each does the least it can until its own code replaces it here.
#include "player/player.h"
#include "player/xtra2.h"

char player_name[32]; // stand-in

bool multi_rew; // stand-in

// stand-in: a level-up draw only marks the reward as given
void gain_level_reward(int chosen_reward)
{
	if (chosen_reward == 0) multi_rew = true;
}

// stand-in: the grade of grace by its thresholds, until deity standing is built
int interpret_grace(void)
{
	s32b v = p_ptr->grace;
	if (v < -60000) return 0;
	if (v < -50000) return 1;
	if (v < -40000) return 2;
	if (v < -30000) return 3;
	if (v < -20000) return 4;
	if (v < -10000) return 5;
	if (v < 0) return 6;
	if (v > 20000) return 10;
	if (v > 10000) return 9;
	if (v > 5000) return 8;
	if (v > 0) return 7;
	return -1;
}

void godly_wrath_blast(void) {} // stand-in
void deadly_side_effect(bool) {} // stand-in
void nasty_side_effect(void) {} // stand-in

// stand-in: the patrons' names, until the patrons are built
cptr const chaos_patrons[MAX_PATRON] = { "Slortar", "Mabelode", "Chardros", "Hionhurn", "Xiombarg", "Pyaray",
	"Balaan", "Arioch", "Eequor", "Narjhan", "Balo", "Khorne", "Slaanesh", "Nurgle", "Tzeentch", "Khaine" };
cptr const J_chaos_patrons[MAX_PATRON] = { "スローター", "マベロード", "チャードロス", "ハイオンハーン",
	"キシオムバーグ", "ピアレー", "バラン", "アリオッチ", "イーカー", "ナージャン", "バロ", "コーン", "スラーネッシュ",
	"ナーグル", "ティーンチ", "カイン" };

// stand-in: the standing is stored; the bonuses follow at the next recalculation
void set_grace(s32b v)
{
	p_ptr->grace = v;
}
