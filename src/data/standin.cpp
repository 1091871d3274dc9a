// Stand-ins for data tables not built yet: the record counts max_r_idx,
// max_re_idx, max_rmp_idx, max_t_idx, max_k_idx, max_f_idx, max_st_idx.
#include "core/util-deps.h"

// stand-in: record counts of the data tables (no records yet)
u16b max_r_idx, max_re_idx, max_rmp_idx, max_t_idx, max_k_idx, max_f_idx, max_st_idx;
