#include "core/z-file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/japanese.h"
#include "core/z-form.h"

errr path_parse(char *buf, size_t max, cptr file)
{
	strnfmt(buf, max, "%s", file);
	return 0;
}

errr path_build(char *buf, size_t max, cptr dir, cptr file)
{
	if (!file) file = "";
	// A library directory not set yet joins nothing.
	if (file[0] == '~' || file[0] == PATH_SEPC || !dir || !dir[0]) {
		strnfmt(buf, max, "%s", file);
	} else {
		strnfmt(buf, max, "%s%s%s", dir, PATH_SEP, file);
	}
	return 0;
}

cptr path_refusal(cptr file)
{
	if (!file || !file[0]) return "ファイル名が空です。";
	if (file[0] == PATH_SEPC || file[0] == '~') return "絶対パスのファイル名は使えません。";
	// A separator or a dot after a lead byte is a byte of its own to the
	// system, whatever the text seems to say.
	if (!sjis_pairs_ok(file)) return "全角文字の壊れたファイル名は使えません。";

	// Any ".." component climbs out of the directory.
	for (cptr s = file; *s;) {
		cptr end = std::strchr(s, PATH_SEPC);
		size_t len = end ? static_cast<size_t>(end - s) : std::strlen(s);
		if (len == 2 && s[0] == '.' && s[1] == '.') return "「..」を含むファイル名は使えません。";
		s += len;
		if (*s) s++;
	}
	return nullptr;
}

errr path_build_lib(char *buf, size_t max, cptr dir, cptr file)
{
	if (path_refusal(file)) {
		if (max) buf[0] = '\0';
		return -1;
	}
	return path_build(buf, max, dir, file);
}

errr path_temp(char *buf, size_t max)
{
	// A TMPDIR naming a folder that is not there (or not ours to write)
	// gives way to the system's own.
	cptr env = std::getenv("TMPDIR");
	cptr dirs[] = { (env && env[0]) ? env : nullptr, "/tmp" };
	char name[1024];
	int fd = -1;
	for (cptr dir : dirs) {
		if (!dir) continue;
		strnfmt(name, sizeof(name), "%s/durnvelXXXXXX", dir);
		fd = mkstemp(name);
		if (fd >= 0) break;
	}
	if (fd < 0) return -1;
	close(fd);

	if (std::strlen(name) >= max) {
		unlink(name);
		return -1;
	}
	strnfmt(buf, max, "%s", name);
	return 0;
}

FILE *my_fopen(cptr file, cptr mode)
{
	char buf[1024];
	path_parse(buf, sizeof(buf), file);
	return std::fopen(buf, mode);
}

errr my_fclose(FILE *fff)
{
	if (!fff) return -1;
	return std::fclose(fff) ? 1 : 0;
}

// The mode a new file is made with: the old file's, else what the umask leaves of
// 0666, as a plain open would have given it.
static mode_t replace_mode(cptr path)
{
	struct stat st;
	if (stat(path, &st) == 0) return st.st_mode & 07777;
	mode_t mask = umask(0);
	umask(mask);
	return 0666 & ~mask;
}

FILE *my_fopen_replace(cptr path, bool append, char *temp, size_t max)
{
	char name[1024];
	if (strnfmt(name, sizeof(name), "%s.XXXXXX", path) >= sizeof(name) - 1 || std::strlen(name) >= max) return nullptr;
	int fd = mkstemp(name);
	if (fd < 0) return nullptr;
	(void)fchmod(fd, replace_mode(path));
	FILE *fff = fdopen(fd, "w");
	if (!fff) {
		close(fd);
		unlink(name);
		return nullptr;
	}
	strnfmt(temp, max, "%s", name);
	if (!append) return fff;

	FILE *old = std::fopen(path, "rb");
	if (!old) return fff;
	char buf[4096];
	bool ok = true;
	for (size_t n; ok && (n = std::fread(buf, 1, sizeof(buf), old)) > 0;) ok = std::fwrite(buf, 1, n, fff) == n;
	if (std::ferror(old)) ok = false;
	std::fclose(old);
	if (!ok) {
		// A copy that lost part of the old text must never replace it.
		std::fclose(fff);
		unlink(temp);
		return nullptr;
	}
	return fff;
}

errr my_fappend_whole(cptr path, cptr text)
{
	FILE *fff = std::fopen(path, "a");
	if (!fff) return -1;
	struct stat st;
	off_t before = fstat(fileno(fff), &st) == 0 ? st.st_size : -1;
	size_t n = std::strlen(text);
	bool ok = before >= 0 && std::fwrite(text, 1, n, fff) == n && std::fflush(fff) == 0 && !std::ferror(fff);
	if (!ok && before >= 0) (void)!ftruncate(fileno(fff), before);
	if (std::fclose(fff)) ok = false;
	return ok ? 0 : -1;
}

errr my_fclose_replace(FILE *fff, cptr temp, cptr path)
{
	if (!fff) return -1;
	bool ok = std::fflush(fff) == 0 && !std::ferror(fff);
	if (ok && fsync(fileno(fff))) ok = false;
	if (std::fclose(fff)) ok = false;
	if (ok && std::rename(temp, path)) ok = false;
	if (!ok) {
		unlink(temp);
		return -1;
	}
	return 0;
}

// Longest line read at once, newline included.
#define FGETS_LINE 1024

errr my_fgets(FILE *fff, char *buf, size_t n)
{
	char tmp[FGETS_LINE];

	if (n) buf[0] = '\0';

	if (!std::fgets(tmp, sizeof(tmp), fff)) return 1;

	if (!std::strchr(tmp, '\n')) {
		int c = std::getc(fff);
		if (c != EOF) {
			// Longer than a line may be: pass over its rest.
			while (c != EOF && c != '\n') c = std::getc(fff);
			return -1;
		}
		// Otherwise this is the last line of a file without a final newline.
	}

	if (!n) return -1;

	codeconv(tmp);

	size_t i = 0;
	for (cptr s = tmp; *s && *s != '\n'; s++) {
		byte c = static_cast<byte>(*s);

		if (c == '\t') {
			if (i + 8 >= n) goto damaged;
			do {
				buf[i++] = ' ';
			} while (i % 8);
		} else if (iskanji(c)) {
			byte d = static_cast<byte>(s[1]);
			if (!d || d == '\n' || d == '\r') goto damaged;
			if (i + 2 > n - 1) goto damaged;
			buf[i++] = *s++;
			buf[i++] = *s;
		} else if ((c >= 0xA0 && c <= 0xDF) || (c >= 0x20 && c < 0x7F)) {
			if (i + 1 > n - 1) goto damaged;
			buf[i++] = *s;
		}
		// Carriage returns and other control bytes are dropped.
	}

	buf[i] = '\0';
	return 0;

damaged:
	buf[0] = '\0';
	return -1;
}

errr my_fputs(FILE *fff, cptr buf, size_t)
{
	return (std::fprintf(fff, "%s\n", buf) < 0) ? 1 : 0;
}

errr fd_kill(cptr file)
{
	char buf[1024];
	path_parse(buf, sizeof(buf), file);
	return std::remove(buf) ? -1 : 0;
}

errr fd_move(cptr file, cptr what)
{
	char from[1024], to[1024];
	path_parse(from, sizeof(from), file);
	path_parse(to, sizeof(to), what);
	return std::rename(from, to) ? -1 : 0;
}

errr fd_copy(cptr, cptr)
{
	return 1;
}

int fd_make(cptr file, int mode)
{
	char buf[1024];
	path_parse(buf, sizeof(buf), file);
	return open(buf, O_CREAT | O_EXCL | O_WRONLY, mode);
}

int fd_open(cptr file, int flags)
{
	char buf[1024];
	path_parse(buf, sizeof(buf), file);
	return open(buf, flags, 0);
}

errr fd_lock(int fd, int)
{
	return (fd < 0) ? -1 : 0;
}

errr fd_chop(int fd, long)
{
	return (fd < 0) ? -1 : 0;
}

errr fd_seek(int fd, long where)
{
	if (fd < 0) return -1;
	off_t p = lseek(fd, static_cast<off_t>(where), SEEK_SET);
	return (p == static_cast<off_t>(where)) ? 0 : 1;
}

// Large transfers go in pieces of this size, then the rest.
#define FD_PIECE 16384

// Moves exactly len bytes unless the file ends or fails first.
static bool fd_read_all(int fd, char *buf, size_t len)
{
	while (len) {
		ssize_t got = read(fd, buf, len);
		if (got < 0 && errno == EINTR) continue;
		if (got <= 0) return false;
		buf += got;
		len -= static_cast<size_t>(got);
	}
	return true;
}

static bool fd_write_all(int fd, cptr buf, size_t len)
{
	while (len) {
		ssize_t put = write(fd, buf, len);
		if (put < 0 && errno == EINTR) continue;
		if (put <= 0) return false;
		buf += put;
		len -= static_cast<size_t>(put);
	}
	return true;
}

errr fd_read(int fd, char *buf, size_t n)
{
	if (fd < 0) return -1;
	while (n >= FD_PIECE) {
		if (!fd_read_all(fd, buf, FD_PIECE)) return 1;
		buf += FD_PIECE;
		n -= FD_PIECE;
	}
	return fd_read_all(fd, buf, n) ? 0 : 1;
}

errr fd_write(int fd, cptr buf, size_t n)
{
	if (fd < 0) return -1;
	while (n >= FD_PIECE) {
		if (!fd_write_all(fd, buf, FD_PIECE)) return 1;
		buf += FD_PIECE;
		n -= FD_PIECE;
	}
	return fd_write_all(fd, buf, n) ? 0 : 1;
}

errr fd_close(int fd)
{
	if (fd < 0) return -1;
	return close(fd) ? -1 : 0;
}
