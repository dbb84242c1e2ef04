#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out everything the Windows program needs in one folder and packs it:
#     make-installer.sh <cross build folder> <Qt folder> <output folder>
# makes <output>/lettrive-<version>/ (the program, the Qt and MinGW DLLs,
# the windows platform plugin, Qt's Italian texts, espeak-ng's Italian voice
# and licence), then
# <output>/lettrive-<version>-setup.exe (NSIS, app/windows/lettrive.nsi),
# <output>/lettrive-<version>.msi (Windows Installer, for a domain's
# deployment: make-msi.sh) and <output>/lettrive-<version>-windows.zip with
# the same files, for computers where nothing may be installed.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$1
qt=$2
# Absolute: makensis reads the paths given to it from the script's folder.
mkdir -p "$3"
out=$(realpath "$3")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=lettrive-$version
stage=$out/$name

rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/translations"
cp "$build/app/lettrive.exe" "$stage/"
for module in Core Gui Widgets PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
# MinGW's C++ runtime and threads.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$stage/"
done
# Qt's own dialogs and messages in Italian, from Debian's qt6-translations-l10n.
cp /usr/share/qt6/translations/qtbase_it.qm "$stage/translations/"
# Qt looks for its plugins and translations next to the program.
printf '[Paths]\nPrefix = .\n' >"$stage/qt.conf"
cp LICENSE "$stage/LICENSE.txt"
# The voice, from the espeak-ng the program was built with: its data beside
# the program, where the program looks for it, and its licence beside ours.
espeak=$(sed -n 's/^LETTRIVE_ESPEAK_NG_DIR:PATH=//p' "$build/CMakeCache.txt")
cp -r "$espeak/share/espeak-ng-data" "$stage/"
cp "$espeak/share/doc/espeak-ng/COPYING" "$stage/espeak-ng-LICENSE.txt"
cp "$espeak/share/doc/espeak-ng/copyright" "$stage/espeak-ng-copyright.txt"
# Symbols off: the installed folder shrinks by more than half.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# The uninstaller removes exactly these files, then the folders, deepest first.
file_list=$out/uninstall-files.nsh
(
    cd "$stage"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
) >"$file_list"

rsvg-convert -w 256 -h 256 -o "$out/icon-256.png" app/desktop/lettrive.svg
for size in 16 32 48; do
    rsvg-convert -w $size -h $size -o "$out/icon-$size.png" app/desktop/lettrive.svg
done
icotool --create --output="$out/lettrive.ico" "$out"/icon-{16,32,48}.png --raw="$out/icon-256.png"
rm -f "$out"/icon-*.png

makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSTAGE="$stage" -DFILE_LIST="$file_list" -DICON="$out/lettrive.ico" \
    -DLICENSE="$PWD/LICENSE" -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
    -DOUTFILE="$out/$name-setup.exe" app/windows/lettrive.nsi

scripts/windows/make-msi.sh "$stage" "$out/lettrive.ico" "$version" "$out/$name.msi"

rm -f "$out/$name-windows.zip"
(cd "$out" && zip -q -r "$name-windows.zip" "$name")
echo "installer: $out/$name-setup.exe ($(du -k "$out/$name-setup.exe" | cut -f1) KB)"
echo "installed folder: $(du -sk "$stage" | cut -f1) KB"
