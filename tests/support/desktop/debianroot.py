"""A throwaway Debian 12 root for installing the package in, as a user's
machine has it: made by debootstrap from the mirror that this machine's
apt uses, and entered through chroot in a mount namespace of its own, so
that the mounts it needs (/proc, /dev, folders shared with the test) end
with the command and none is left behind.

The first root is kept as a tarball in the cache folder, and apt's lists and
the packages it has downloaded are kept there too, so that later runs
unpack the tarball instead of bootstrapping and take their packages from the
cache.

    root = DebianRoot(path, cache)     # a fresh root at path
    root.run(["apt-get", "update"])    # chrooted, with apt's caches kept
    argv = root.command(["/usr/bin/ovalora"], shared=[folder])   # for exec
"""

import glob
import os
import re
import shutil
import subprocess

SUITE = "bookworm"
TIMEOUT = 900

# Mounts inside the namespace, then chroot; the process keeps its id all
# the way, so the program's window carries the id of the process started.
ENTER = r"""
root=$1; shares=$2; shift 2
# A root that is a mount point, as on a real system: a program may then
# change the propagation of its "/" (the start-up tests do).
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
while [ "$shares" -gt 0 ]; do
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2"
    shift 2
    shares=$((shares - 1))
done
exec chroot "$root" "$@"
"""

ENV = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LANG": "C.UTF-8",
       "DEBIAN_FRONTEND": "noninteractive", "HOME": "/root"}


def _check_root_is_a_mount_point():
    """unshare cannot keep the root's mounts private where "/" is no mount
    point of its own, as in a plain chroot: say so, and what to do, rather
    than fail with "Invalid argument"."""
    with open("/proc/self/mountinfo") as f:
        if any(line.split()[4] == "/" for line in f if len(line.split()) > 4):
            return
    raise RuntimeError(
        "/ is not a mount point here (a plain chroot?), so the throwaway Debian root "
        "cannot have mounts of its own: bind-mount the chroot's folder onto itself "
        "(mount --bind DIR DIR) before entering it, or run the tests in a container "
        "or on the machine itself")


def _sources():
    """(URI of SUITE, URI of SUITE-security) from this machine's apt sources,
    in either format."""
    found = {}
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*")):
        if not os.path.isfile(path):
            continue
        with open(path, errors="replace") as f:
            text = f.read()
        if path.endswith(".sources"):
            for stanza in re.split(r"\n\s*\n", text):
                fields = dict(re.findall(r"^(\w[\w-]*):\s*(.*)$", stanza, re.M))
                if "deb" not in fields.get("Types", "").split():
                    continue
                for suite in fields.get("Suites", "").split():
                    for uri in fields.get("URIs", "").split():
                        found.setdefault(suite, uri)
        else:
            for line in text.splitlines():
                m = re.match(r"\s*deb\s+(?:\[[^]]*\]\s+)?(\S+)\s+(\S+)", line)
                if m:
                    found.setdefault(m.group(2), m.group(1))
    if SUITE not in found:
        raise RuntimeError("no apt source for %s on this machine to bootstrap from" % SUITE)
    return found[SUITE], found.get(SUITE + "-security")


class DebianRoot:
    def __init__(self, path, cache):
        _check_root_is_a_mount_point()
        self.path = path
        # apt locks its caches, so each root has its own beside the shared
        # tarball, and roots can be in use at the same time.
        apt_cache = os.path.join(cache, "apt-" + os.path.basename(path))
        self.archives = os.path.join(apt_cache, "archives")
        self.lists = os.path.join(apt_cache, "lists")
        tarball = os.path.join(cache, SUITE + "-minbase.tar")
        os.makedirs(os.path.join(self.archives, "partial"), exist_ok=True)
        os.makedirs(os.path.join(self.lists, "partial"), exist_ok=True)
        if os.path.isdir(path):
            shutil.rmtree(path)
        os.makedirs(path)
        mirror, security = _sources()
        if os.path.isfile(tarball):
            subprocess.run(["tar", "-C", path, "-xf", tarball], check=True)
        else:
            subprocess.run(["debootstrap", "--variant=minbase", SUITE, path, mirror], check=True,
                           capture_output=True, timeout=TIMEOUT)
            partial = "%s.%d.partial" % (tarball, os.getpid())
            subprocess.run(["tar", "-C", path, "-cf", partial, "."], check=True)
            os.replace(partial, tarball)
        lines = ["deb %s %s main" % (mirror, SUITE), "deb %s %s-updates main" % (mirror, SUITE)]
        if security:
            lines.append("deb %s %s-security main" % (security, SUITE))
        with open(os.path.join(path, "etc/apt/sources.list"), "w") as f:
            f.write("\n".join(lines) + "\n")
        shutil.copy("/etc/resolv.conf", os.path.join(path, "etc/resolv.conf"))

    def command(self, argv, shared=()):
        """The command line that runs argv in the root, with each folder of
        shared at the same path inside, and apt's caches."""
        shares = [(self.archives, "/var/cache/apt/archives"), (self.lists, "/var/lib/apt/lists")]
        shares += [(folder, folder) for folder in shared]
        pairs = [part for share in shares for part in share]
        return (["unshare", "--mount", "--propagation", "private", "sh", "-euc", ENTER, "sh",
                 self.path, str(len(shares))] + pairs + list(argv))

    def run(self, argv, check=True):
        """Runs argv in the root; returns its output (stdout and stderr)."""
        done = subprocess.run(self.command(argv), env=ENV, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=TIMEOUT)
        output = done.stdout + done.stderr
        if check and done.returncode != 0:
            raise RuntimeError("%s failed in the Debian root (%d):\n%s"
                               % (" ".join(argv), done.returncode, output))
        return output

    def tree(self):
        """Every path in the root with its type and mode, but for what
        changes by itself: kernel file systems, temporary files, logs and
        apt's caches."""
        skipped = {"proc", "dev", "sys", "run", "tmp", "var/tmp", "var/log",
                   "var/cache/apt", "var/lib/apt/lists"}
        found = {}
        for top, dirs, files in os.walk(self.path):
            rel_top = os.path.relpath(top, self.path)
            dirs[:] = [d for d in dirs
                       if os.path.normpath(os.path.join(rel_top, d)) not in skipped]
            for name in dirs + files:
                full = os.path.join(top, name)
                info = os.lstat(full)
                found["/" + os.path.normpath(os.path.join(rel_top, name))] = info.st_mode
        return found
