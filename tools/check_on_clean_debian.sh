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
set -euo pipefail
root_dir=${1:?usage: $0 FOLDER [COMMIT]}
repo=$(dirname "$(dirname "$(readlink -f "$0")")")
# Run as root, git would otherwise refuse a repository that another user owns.
git() { command git -c safe.directory='*' "$@"; }
commit=$(git -C "$repo" rev-parse --verify "${2:-HEAD}^{commit}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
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
    printf 'deb %s %s main\n' "$mirror" bookworm "$mirror" bookworm-updates \
        "${mirror%/debian}/debian-security" bookworm-security >"$root_dir/etc/apt/sources.list"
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
