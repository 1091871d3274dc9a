// The quest table and the built-in quest rows.
#include "town/quest.h"
#include "core/util-deps.h"

quest_type *quest;
s16b max_q_idx;

bool quest_null_hook(int)
{
	return false;
}

// Stand-in rows: names, levels and starting statuses only; the chain slots,
// the descriptions and the init routines of quests 1-19 come with the quests.
const quest_type quest_init[MAX_Q_BUILTIN] = {
	{ 0, "", {}, 0, 0, nullptr, 0, quest_null_hook, {} },
	{ 0, "ドル・グルドゥア", {}, QUEST_STATUS_TAKEN, 70, nullptr, 0, nullptr, {} },
	{ 0, "サウロン", {}, 0, 99, nullptr, 0, nullptr, {} },
	{ 0, "モルゴス", {}, 0, 100, nullptr, 0, nullptr, {} },
	{ 0, "盗賊!!!", {}, 0, 5, nullptr, 0, nullptr, {} },
	{ 0, "Random Quest", {}, 0, 5, nullptr, 0, nullptr, {} },
	{ 0, "消えたホビット", {}, 0, 25, nullptr, 0, nullptr, {} },
	{ 0, "黒の乗り手", {}, 0, 40, nullptr, 0, nullptr, {} },
	{ 0, "トロルの空き地", {}, 0, 30, nullptr, 0, nullptr, {} },
	{ 0, "ワイトの墓", {}, 0, 30, nullptr, 0, nullptr, {} },
	{ 0, "闇の森の蜘蛛", {}, 0, 25, nullptr, 0, nullptr, {} },
	{ 0, "汚された水", {}, 0, 30, nullptr, 0, nullptr, {} },
	{ 0, "折れたる剣", {}, 0, 20, nullptr, 0, nullptr, {} },
	{ 0, "闇エルフ『エオル』", {}, 0, 30, nullptr, 0, nullptr, {} },
	{ 0, "ニアナエス・アルノエディアド", {}, 0, 37, nullptr, 0, nullptr, {} },
	{ 0, "ゴンドリンの劫掠", {}, 0, 80, nullptr, 0, nullptr, {} },
	{ 0, "最後の同盟", {}, 0, 60, nullptr, 0, nullptr, {} },
	{ 0, "一つの指輪", {}, 0, 99, nullptr, 0, nullptr, {} },
	{ 0, "キノコの収穫", {}, 0, 3, nullptr, 0, nullptr, {} },
	{ 0, "ドル・グルドゥアの囚われ人", {}, 0, 60, nullptr, 0, nullptr, {} },
};

void init_quest_hooks(void)
{
	if (!quest) return;
	int n = MIN((int)max_q_idx, MAX_Q_BUILTIN);
	for (int i = 0; i < n; i++) {
		if (quest[i].type == 0 && quest[i].init) quest[i].init(i);
	}
}
