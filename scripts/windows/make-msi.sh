#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the folder that make-installer.sh lays out into a Windows Installer
# package, with Debian's wixl:
#     make-msi.sh <staged folder> <icon> <version> <output.msi>
# app/windows/lettrive.wxs says what the package does; the files' components
# are listed here from the folder. wixl knows no component conditions, so the
# class folder's setting gets its condition afterwards, with msibuild.
set -euo pipefail

stage=$(realpath "$1")
icon=$(realpath "$2")
version=$3
msi=$(realpath "$4")
wxs=$(realpath "$(dirname "$0")/../../app/windows/lettrive.wxs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every file a 64-bit component of its own, so that a new version replaces
# each one.
(cd "$stage" && find . -type f | sed 's|^\./||' | sort |
    wixl-heat -p "" --directory-ref INSTALLDIR --component-group ProgramFiles --var var.Stage) |
    sed 's|Guid="\*">|Guid="*" Win64="yes">|' >"$work/files.wxs"

# wixl takes sources relative to the folder it runs in.
ln -s "$stage" "$work/stage"
cp "$icon" "$work/lettrive.ico"
(cd "$work" && wixl -a x64 -D Version="$version" -D Stage=stage -D Icon=lettrive.ico \
    -o package.msi "$wxs" files.wxs)

# Written only when given; passed on to the installing service, as a
# computer's deployment runs it, like the upgrade properties.
secure=$(msiinfo export "$work/package.msi" Property | sed -n 's/^SecureCustomProperties\t//p')
msibuild "$work/package.msi" \
    -q "UPDATE Component SET Condition='CARTELLACLASSE' WHERE Component='ClassFolderSetting'" \
    -q "UPDATE Property SET Value='$secure;CARTELLACLASSE' WHERE Property='SecureCustomProperties'" \
    -s "Lettrive: leggere e scrivere con la tastiera" "Lettrive" "x64;1040"
mv "$work/package.msi" "$msi"
echo "MSI: $msi ($(du -k "$msi" | cut -f1) KB)"
