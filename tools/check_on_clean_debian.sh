#!/usr/bin/env bash
# Proves that a newcomer needs nothing but packages.txt: makes a minimal Debian 12 root in FOLDER, clones
# the committed tree into it and, as an ordinary user there, runs `./play --build-only` and then `./test`.
#
#     sudo tools/check_on_clean_debian.sh FOLDER [COMMIT]
#
# It runs as root (it makes the root and mounts into it) and needs debootstrap. FOLDER must be new or empty;
# it is left behind for a look afterwards. COMMIT defaults to HEAD: commit what you want checked.
#
# The checks run as a user with sudo, not as root, because that is how a newcomer runs them: so the scripts'
# own `sudo apt-get` is what installs the packages, and nothing may need to write outside the clone.
#
# The root takes its packages from the mirror that this machine's apt uses for Debian 12, and its security updates
# from the machine's mirror of those; DEBIAN_MIRROR names another mirror, as in http://MIRROR/debian. Only an http or
# https source will do, as debootstrap fetches from nothing else: a machine whose apt has none (a cloud image's
# mirror+file: list, say) needs DEBIAN_MIRROR.
#
#     tools/check_on_clean_debian.sh --sources [APT-FOLDER]
#
# prints the package sources that the root would get from APT-FOLDER (/etc/apt when not given), and does nothing else.
set -euo pipefail

fail() {
    echo "$0: $1" >&2
    exit 1
}

# Stanzas of a .sources file, one source to each address and suite. A line that starts with a space goes on with the
# field above it, and a stanza that is not enabled counts for nothing.
deb822_sources='
function flush(   types, uris, suites, i, j, k, typeCount, uriCount, suiteCount) {
    typeCount = split(field["types"], types)
    for (i = 1; i <= typeCount; i++) {
        if (types[i] != "deb" || field["enabled"] ~ /^[ \t]*[Nn][Oo][ \t]*$/) continue
        uriCount = split(field["uris"], uris)
        suiteCount = split(field["suites"], suites)
        for (j = 1; j <= uriCount; j++) for (k = 1; k <= suiteCount; k++) print uris[j], suites[k]
    }
    split("", field)
    name = ""
}
/^#/ { next }
/^[ \t]*$/ { flush(); next }
/^[ \t]/ { if (name != "") field[name] = field[name] " " $0; next }
{ name = tolower(substr($0, 1, index($0, ":") - 1)); field[name] = substr($0, index($0, ":") + 1) }
END { flush() }'

# apt_sources APT-FOLDER: the sources of packages (not of their code) that apt reads there, as "ADDRESS SUITE" lines in
# apt's order: sources.list, then the files of sources.list.d by name, where a .list file holds a source to a line, and
# a .sources file holds stanzas of fields. apt reads no other files there.
apt_sources() {
    local file
    for file in "$1/sources.list" "$1"/sources.list.d/*; do
        [[ -f $file ]] || continue
        case $file in
        *.list) awk '{ sub(/#.*/, ""); gsub(/\[[^]]*\]/, " ") } $1 == "deb" && NF >= 3 { print $2, $3 }' "$file" ;;
        *.sources) awk "$deb822_sources" "$file" ;;
        esac
    done
}

# root_sources APT-FOLDER: the root's sources.list.
root_sources() {
    local mirror=${DEBIAN_MIRROR:-} security= found usable unusable
    local advice="name a mirror in DEBIAN_MIRROR, as in DEBIAN_MIRROR=http://MIRROR/debian"
    if [[ -z $mirror ]]; then
        found=$(apt_sources "$1")
        usable=$(awk 'tolower($1) ~ /^https?:\/\// { print }' <<<"$found")
        mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$usable")
        security=$(awk '$2 == "bookworm-security" { print $1; exit }' <<<"$usable")
        unusable=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$found")
        [[ -n $mirror || -z $unusable ]] || fail "apt's source of Debian 12 (bookworm) in $1 is $unusable, \
which debootstrap cannot fetch from, and there is no http or https one: $advice"
        [[ -n $mirror ]] || fail "apt has no source of Debian 12 (bookworm) in $1/sources.list or \
$1/sources.list.d/: $advice"
    fi
    mirror=${mirror%/}
    [[ -n $security ]] || security=${mirror%/debian}/debian-security
    printf 'deb %s %s main\n' "$mirror" bookworm "$mirror" bookworm-updates "${security%/}" bookworm-security
}

if [[ ${1:-} == --sources ]]; then
    root_sources "${2:-/etc/apt}"
    exit
fi

root_dir=${1:?usage: $0 FOLDER [COMMIT]}
repo=$(dirname "$(dirname "$(readlink -f "$0")")")
# Run as root, git would otherwise refuse a repository that another user owns.
git() { command git -c safe.directory='*' "$@"; }
commit=$(git -C "$repo" rev-parse --verify "${2:-HEAD}^{commit}")
sources=$(root_sources /etc/apt)
read -r _ mirror _ <<<"$sources"
user=newcomer

step() { printf '\033[1m== %s (%s)\033[0m\n' "$1" "$(date +%T)" >&2; }

((EUID == 0)) || {
    echo "$0 makes a root file system and mounts into it: run it as root." >&2
    exit 1
}
command -v debootstrap >/dev/null || {
    echo "debootstrap is missing: it is in packages.txt, so ./play --build-only installs it." >&2
    exit 1
}
if [[ -e $root_dir && -n $(ls -A "$root_dir") ]]; then
    echo "$root_dir is not empty: give a new folder." >&2
    exit 1
fi
mkdir -p "$root_dir"
root_dir=$(readlink -f "$root_dir")

main() {
    mounted=()
    unmount_all() {
        local i
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
    }
    trap unmount_all EXIT
    mount_in() { # TARGET MOUNT-OPTIONS...
        mount "${@:2}" "$root_dir$1"
        mounted+=("$root_dir$1")
    }

    started=$(date +%s)
    step "Making a minimal Debian 12 root"
    debootstrap --variant=minbase bookworm "$root_dir" "$mirror"
    echo "$sources" >"$root_dir/etc/apt/sources.list"
    cp /etc/resolv.conf "$root_dir/etc/resolv.conf"
    # A package's service (the web server's, say) must not start here: it would share this machine's network.
    printf '#!/bin/sh\nexit 101\n' >"$root_dir/usr/sbin/policy-rc.d"
    chmod +x "$root_dir/usr/sbin/policy-rc.d"
    bootstrapped=$(date +%s)

    mount_in /proc -t proc proc
    mount_in /sys -t sysfs sysfs
    mount_in /dev --bind /dev
    mount_in /dev/pts --bind /dev/pts
    # Shared memory of its own, writable by all as on any machine: the sound library's clients need it.
    mount_in /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs

    step "Adding a user with sudo, as a newcomer's machine has"
    chroot "$root_dir" apt-get update
    chroot "$root_dir" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends sudo
    chroot "$root_dir" useradd --create-home --shell /bin/bash "$user"
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root_dir/etc/sudoers.d/$user"

    step "Cloning $commit of $repo"
    clone=$root_dir/home/$user/hexfront
    git clone --quiet --no-local --no-checkout "$repo" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    chroot "$root_dir" chown -R "$user:$user" "/home/$user"
    ready=$(date +%s)

    run_as_newcomer() {
        chroot "$root_dir" runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" LANG=C.UTF-8 \
            PATH=/usr/local/bin:/usr/bin:/bin CMAKE_BUILD_PARALLEL_LEVEL=4 \
            bash -c "cd ~/hexfront && $1"
    }

    step "./play --build-only"
    run_as_newcomer './play --build-only'
    built=$(date +%s)

    step "./test"
    run_as_newcomer './test'
    tested=$(date +%s)

    printf 'debootstrap %ds, sudo and clone %ds, ./play --build-only %ds, ./test %ds, in all %ds\n' \
        $((bootstrapped - started)) $((ready - bootstrapped)) $((built - ready)) $((tested - built)) \
        $((tested - started))
}

# Bash reads a script as it goes: as one function, this one is read whole before it starts, so that a checkout
# during the long run cannot change what runs.
main
