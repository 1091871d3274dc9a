// A disk that fills up: while one of these lives, no file of this process
// grows past the given size (a write past it fails as on a full disk, and
// the signal such a write raises is ignored).
#pragma once

#include <csignal>
#include <sys/resource.h>

struct full_disk {
	struct rlimit old_limit;
	void (*old_handler)(int);

	explicit full_disk(rlim_t bytes)
	{
		getrlimit(RLIMIT_FSIZE, &old_limit);
		old_handler = std::signal(SIGXFSZ, SIG_IGN);
		struct rlimit l = old_limit;
		l.rlim_cur = bytes;
		setrlimit(RLIMIT_FSIZE, &l);
	}
	~full_disk()
	{
		setrlimit(RLIMIT_FSIZE, &old_limit);
		std::signal(SIGXFSZ, old_handler);
	}
	full_disk(const full_disk &) = delete;
	full_disk &operator=(const full_disk &) = delete;
};
