#!/bin/sh
# The desktop files validate, an install into a temporary prefix runs, and
# the installed MIME package recognises graph files by content and by name.
set -u
# HARDENED (ON or OFF) says whether the build carries the hardening flags;
# a sanitizer or debug build does not.
source_dir="$1"; build_dir="$2"; probe="$3"; hardened="${4:-ON}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
dist="$source_dir/dist"
id=org.curvex.Curvex

desktop-file-validate "$dist/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$dist/$id.metainfo.xml" || fail "appstreamcli validate"
xmllint --noout "$dist/$id.xml" "$dist/$id.metainfo.xml" "$dist/icons/$id.svg" \
    "$dist/icons/application-x-curvex-graph.svg" || fail "xmllint"
for page in "$dist"/man/*.1; do
    warnings=$(LC_ALL=C groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
done

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }
[ "$(env -u QT_QPA_PLATFORM "$prefix/bin/curvex-batch" calc 1+1)" = 2 ] || fail "installed curvex-batch calc 1+1"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/curvex" --version | grep -q '^curvex [0-9]' ||
    fail "installed curvex --version"
# The launcher starts both of its programs from where they are installed.
[ "$(env -u QT_QPA_PLATFORM "$prefix/bin/curvex-batch" info "$source_dir/examples/curves.cxf" | head -n 1)" ] ||
    fail "installed curvex-batch info"
for file in bin/curvex bin/curvex-batch libexec/curvex/curvex-batch-core libexec/curvex/curvex-batch-graphs \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/scalable/mimetypes/application-x-curvex-graph.svg \
    share/icons/hicolor/48x48/mimetypes/application-x-curvex-graph.png \
    share/man/man1/curvex.1.gz share/man/man1/curvex-batch.1.gz share/doc/curvex/README.md \
    share/doc/curvex/docs/index.md \
    share/doc/curvex/copyright share/doc/curvex/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "installed desktop file"

# Every relative link and picture of the installed README and manual pages
# leads to an installed file.
for page in "$prefix"/share/doc/curvex/README.md "$prefix"/share/doc/curvex/docs/*.md; do
    for target in $(grep -o '](\([^)#]*\)[^)]*)' "$page" | sed 's/^](\([^)#]*\).*/\1/'); do
        case "$target" in "" | *:*) continue ;; esac
        [ -e "$(dirname "$page")/$target" ] || fail "installed ${page#"$prefix"/} links $target, which is not installed"
    done
done

# The licence: MIT, in the metainfo and in Debian's machine-readable form.
grep -q '<project_license>MIT</project_license>' "$dist/$id.metainfo.xml" || fail "metainfo names no MIT licence"
grep -q 'https://curvex.org' "$dist/$id.metainfo.xml" && fail "metainfo names an address that does not exist"
copyright="$prefix/share/doc/curvex/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "copyright is not in the machine-readable format"
grep -q '^License: Expat$' "$copyright" || fail "copyright names no Expat (MIT) licence"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
logged=$(gzip -dc "$prefix/share/doc/curvex/changelog.gz" | dpkg-parsechangelog -l- -S Version)
[ "$logged" = "$version" ] || fail "changelog names version [$logged], the project [$version]"

# The programs are hardened as Debian builds them, unless the tree is built
# without (sanitizers, a debug build or CURVEX_HARDENING=OFF); a stripped
# install drops their symbols and the compiler's notes.
programs="bin/curvex bin/curvex-batch libexec/curvex/curvex-batch-core libexec/curvex/curvex-batch-graphs"
for program in $programs; do
    [ "$hardened" = ON ] || { echo "note: $program is built without hardening, not checked"; continue; }
    dynamic=$(readelf -d "$prefix/$program")
    echo "$dynamic" | grep -q 'BIND_NOW' || fail "$program is not linked with -z now"
    readelf -lW "$prefix/$program" | grep -q 'GNU_RELRO' || fail "$program has no read-only relocations"
    symbols=$(nm -D "$prefix/$program")
    echo "$symbols" | grep -q ' __stack_chk_fail' || fail "$program has no stack protector"
    echo "$symbols" | grep -Eq ' __[a-z]+_chk@' || fail "$program uses no fortified function"
done
cmake --install "$build_dir" --prefix "$work/stripped" --strip >"$work/strip.log" 2>&1 ||
    { cat "$work/strip.log"; fail "install --strip"; }
for program in $programs; do
    sections=$(readelf -SW "$work/stripped/$program" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\) .*/\1/p')
    for unneeded in .symtab .comment .note; do
        echo "$sections" | grep -qx -- "$unneeded" && fail "stripped $program keeps $unneeded"
    done
done

# MIME: one database of the installed package and the system's types, as a
# package install makes it.
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/"
update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
cp "$source_dir/examples/curves.cxf" "$work/graph-without-extension"
: >"$work/empty.cxf"
printf 'Mathematical Function Graph Data File, but not at the start' >"$work/text-at-wrong-offset"
types=$(XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$prefix/share" "$probe" "$work/graph-without-extension" \
    "$work/empty.cxf" "$work/text-at-wrong-offset")
expected="application/x-curvex-graph
application/x-curvex-graph
text/plain"
[ "$types" = "$expected" ] || fail "MIME types: expected [$expected] got [$types]"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
