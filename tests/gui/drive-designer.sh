#!/usr/bin/env bash
# Drives `korvane edit` on a real X display (Xvfb) as a person would, with the mouse and the keyboard, and
# checks the files it saves byte by byte:
#   drive-designer.sh KORVANE WORK_DIR EXAMPLES_DIR [REAL_FORMS_DIR]
# On each form: a click selects a control, Ctrl+Right moves it a pixel, Shift+Right widens it a pixel,
# Ctrl+Z and Ctrl+Y take the widening back and do it again, Ctrl+C puts the control's form text on the
# system clipboard, form text put there by another program pastes with Ctrl+V, Delete and Ctrl+Z take the
# pasted component away and back, Ctrl+S saves. The saved file must be the original with exactly those
# changes. Screenshots go to WORK_DIR. Exits 77 (skipped) without Xvfb, xdotool or xclip.
set -euo pipefail

for Tool in Xvfb xdotool xclip; do
    if ! command -v "$Tool" >/dev/null; then
        echo "drive-designer: $Tool is not installed: skipped"
        exit 77
    fi
done
[ $# -ge 3 ] || { echo "usage: drive-designer.sh KORVANE WORK_DIR EXAMPLES_DIR [REAL_FORMS_DIR]" >&2; exit 2; }
Korvane=$1
Work=$2
Examples=$3
RealForms=${4:-}

rm -rf "$Work"
mkdir -p "$Work/config"
Editor=""
Server=""
trap '[ -n "$Editor" ] && kill "$Editor" 2>/dev/null; [ -n "$Server" ] && kill "$Server" 2>/dev/null; true' EXIT

# A display of its own, with no window manager: the designer must take the focus by itself. The server
# picks a free display number itself (-displayfd), so runs side by side never meet on one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$Work/display" 2>"$Work/xvfb.log" &
Server=$!
for _ in $(seq 100); do
    [ -s "$Work/display" ] && break
    sleep 0.1
done
[ -s "$Work/display" ] || { echo "drive-designer: Xvfb did not start" >&2; cat "$Work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$Work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$Work/config"

fail() {
    echo "drive-designer: $*" >&2
    shot "failure"
    exit 1
}

shot() {
    if command -v import >/dev/null; then import -window root "$Work/$1.png" 2>/dev/null || true; fi
}

# Waits up to 10 seconds for a shown window of that exact title; prints its id.
window() {
    local Id
    for _ in $(seq 100); do
        Id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        if [ -n "$Id" ]; then
            echo "$Id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

key() {
    xdotool key "$@"
    sleep 0.4
}

# Clicks at X, Y in the client area of the window of that title.
click() {
    local Id X Y
    Id=$(window "$1") || fail "no window '$1'"
    eval "$(xdotool getwindowgeometry --shell "$Id")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.4
}

# Waits for Ctrl+S to have written the file (its contents differ from before).
saved() {
    local Before=$1 File=$2
    for _ in $(seq 50); do
        cmp -s "$Before" "$File" || return 0
        sleep 0.1
    done
    fail "$File was not saved"
}

# drive NAME FORM_FILE TITLE X Y CONTROL [--ancestor FILE ...]: the whole run on one form, CONTROL being
# the control at X, Y of the form's client area.
drive() {
    local Name=$1 Form=$2 Title=$3 X=$4 Y=$5 Control=$6
    shift 6
    local Dir="$Work/$Name"
    mkdir -p "$Dir"
    cp "$(dirname "$Form")"/*.dfm "$Dir/"
    chmod u+w "$Dir"/*.dfm
    local File
    File="$Dir/$(basename "$Form")"
    cp "$File" "$Dir/original.dfm.txt"
    (cd "$Dir" && exec "$Korvane" edit "$(basename "$Form")" "$@" >"$Dir/edit.out" 2>"$Dir/edit.err") &
    Editor=$!
    window "$Title" >/dev/null || fail "$Name: the form's window did not show"
    window "Form designer - $(basename "$Form")" >/dev/null || fail "$Name: the designer's window did not show"
    shot "$Name-opened"

    click "$Title" "$X" "$Y"
    key ctrl+Right
    key shift+Right
    key ctrl+z
    key ctrl+y
    printf 'stale' | xclip -selection clipboard -i 2>/dev/null
    key ctrl+c
    local Copied
    Copied=$(xclip -o -selection clipboard)
    case "$Copied" in
    "object $Control: "*) ;;
    *) fail "$Name: Ctrl+C put this on the clipboard: $Copied" ;;
    esac
    printf '%s\n' "$Copied" >"$Dir/copied.txt"
    shot "$Name-edited"

    # Form text as a text editor holds it: line ends and indentation of its own.
    printf '    object lblPasted: TLabel\r\n        Left = 12\r\n  Top = 6\r\n   Caption = '"'"'Pasted'"'"'\r\n    end\r\n' |
        xclip -selection clipboard -i 2>/dev/null
    key ctrl+v
    key Delete
    key ctrl+z
    shot "$Name-pasted"
    cp "$File" "$Dir/before-save.txt"
    key ctrl+s
    saved "$Dir/before-save.txt" "$File"
    shot "$Name-saved"
    kill "$Editor" 2>/dev/null || true
    wait "$Editor" 2>/dev/null || true
    Editor=""

    python3 - "$Dir/original.dfm.txt" "$File" "$Dir/copied.txt" "$Control" <<'EOF' || fail "$Name: the saved file is not the original with the changes made"
import re, sys
original, saved, copied, control = open(sys.argv[1], newline='').read(), open(sys.argv[2], newline='').read(), open(sys.argv[3]).read(), sys.argv[4]
nl = '\r\n' if '\r\n' in original else '\n'
lines = original.split(nl)
# The control's own Left and Width, one pixel more each.
start = next(i for i, l in enumerate(lines) if re.match(r'\s*(object|inherited) ' + control + r':', l))
depth = len(lines[start]) - len(lines[start].lstrip())
end = next(i for i in range(start + 1, len(lines)) if lines[i] == ' ' * depth + 'end')
for prop in ('Left', 'Width'):
    at = next(i for i in range(start + 1, end) if lines[i].strip().startswith(prop + ' = '))
    indent, value = lines[at].split(prop + ' = ')
    lines[at] = indent + prop + ' = ' + str(int(value) + 1)
# The pasted label, laid out for its place, in the control's container: before the container's end.
container_end = next(i for i in range(end + 1, len(lines)) if lines[i].strip() == 'end' and len(lines[i]) - len(lines[i].lstrip()) < depth)
inner = ' ' * depth
pasted = [inner + 'object lblPasted: TLabel', inner + '  Left = 12', inner + '  Top = 6', inner + "  Caption = 'Pasted'", inner + 'end']
lines[container_end:container_end] = pasted
expected = nl.join(lines)
if saved != expected:
    import difflib
    sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), saved.splitlines(True), 'expected', 'saved'))
    sys.exit(1)
if f'object {control}: ' not in copied or '  Left = ' not in copied:
    print('copied text:', copied)
    sys.exit(1)
EOF
    # The saved file reads back, value by value, as the tool's other commands see it.
    "$Korvane" convert "$File" >"$Dir/saved-converted.txt" || fail "$Name: the saved file does not read"
    echo "drive-designer: $Name: saved as expected"
}

drive signup "$Examples/signup.dfm" "Sign up" 130 20 edtName
if [ -n "$RealForms" ] && [ -f "$RealForms/FmAboutDlg.dfm" ]; then
    Real="$Work/real-source"
    mkdir -p "$Real"
    for F in FmBase FmHelpAware FmGenericDlg FmGenericModalDlg FmGenericViewDlg FmAboutDlg; do
        cp "$RealForms/$F.dfm" "$Real/"
    done
    drive about "$Real/FmAboutDlg.dfm" "About CodeSnip" 99 235 btnViewAppConfig \
        --ancestor FmBase.dfm --ancestor FmHelpAware.dfm --ancestor FmGenericDlg.dfm \
        --ancestor FmGenericModalDlg.dfm --ancestor FmGenericViewDlg.dfm
fi
echo "drive-designer: passed"
