// Stand-ins for library-path services not built yet: DURNVEL_DIR_EDIT, DURNVEL_DIR_DATA.
#include "core/h-basic.h"

// Stand-in: the library paths (made by init_file_paths).
char *DURNVEL_DIR_EDIT = nullptr;
char *DURNVEL_DIR_DATA = nullptr;
