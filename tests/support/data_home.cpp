// The tests never write into a player's own data directory: before any test
// runs, XDG_DATA_HOME names a scratch directory of this process (whatever
// the environment said), removed when the process ends. The game, the tools
// and every child the tests start find their savefiles, scores and
// preference files there.
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

struct scratch_data_home {
	std::string dir;
	pid_t owner = 0;

	scratch_data_home()
	{
		char tmpl[] = "/tmp/durnvel-home-XXXXXX";
		if (!mkdtemp(tmpl)) std::abort();
		dir = tmpl;
		owner = getpid();
		setenv("XDG_DATA_HOME", dir.c_str(), 1);
	}

	~scratch_data_home()
	{
		// Only by this process: a child a test forks ends through exit too.
		if (getpid() == owner) (void)!std::system(("rm -rf '" + dir + "'").c_str());
	}
};

const scratch_data_home data_home;

} // namespace
