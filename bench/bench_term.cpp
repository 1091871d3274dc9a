// Refresh cost of the terminal through the headless front end.
#include <benchmark/benchmark.h>

#include "core/z-term.h"
#include "platform/headless/main-hdl.h"

namespace {

void open_term()
{
	init_hdl(80, 24);
	hdl_record_xtra = FALSE;
	Term_clear();
	Term_fresh();
}

// Every cell of the 80x24 screen changes between refreshes.
void BM_TermFreshFullScreen(benchmark::State &state)
{
	open_term();
	char line[81];
	int frame = 0;
	for (auto _ : state) {
		for (int y = 0; y < 24; y++) {
			for (int x = 0; x < 80; x++) line[x] = (char)('a' + (x + y + frame) % 26);
			line[80] = 0;
			Term_putstr(0, y, 80, (byte)(1 + (y + frame) % 15), line);
		}
		frame++;
		Term_fresh();
		hdl_clear_calls();
	}
	state.SetItemsProcessed(state.iterations() * 80 * 24);
	nuke_hdl();
}
BENCHMARK(BM_TermFreshFullScreen);

// One cell changes between refreshes of a full screen.
void BM_TermFreshOneCell(benchmark::State &state)
{
	open_term();
	for (int y = 0; y < 24; y++)
		Term_putstr(0, y, -1, TERM_WHITE,
		    "The quick brown fox jumps over the lazy dog; 竜の財宝を探して迷宮へ。");
	Term_fresh();
	hdl_clear_calls();
	int frame = 0;
	for (auto _ : state) {
		Term_putch(40, 12, TERM_YELLOW, (char)('a' + frame++ % 26));
		Term_fresh();
		hdl_clear_calls();
	}
	nuke_hdl();
}
BENCHMARK(BM_TermFreshOneCell);

} // namespace
