#!/bin/sh
# cramped.sh OBRIN-REPLAY SCENARIO: plays the scenario with its scratch folder, and so its data folders, on a file
# system of a little more than the game asks to have free of its own, in a mount namespace of its own. Ends with 77, a skip, where neither is allowed.
set -eu
if [ "${CRAMPED_INSIDE:-}" != yes ]; then
    unshare --user --map-root-user --mount true 2>/dev/null || { echo "no mount namespace here" >&2; exit 77; }
    exec env CRAMPED_INSIDE=yes unshare --user --map-root-user --mount "$0" "$@"
fi
disk=$(mktemp -d)
trap 'umount --recursive --lazy "$disk"; rmdir "$disk"' EXIT
mount -t tmpfs -o size=160m tmpfs "$disk"
TMPDIR=$disk "$1" ${CRAMPED_VERBOSE:+--verbose} --screenshots "$disk" "$2"
