#!/usr/bin/env bash
# Fails when a domain folder includes a header of the window layer (app/) or of Qt Widgets: the
# domain is built into brindamar_logic, which links no widgets, and the window layer sits on top.
# An optional argument names another tree to check, as a test of the script does.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
domain=(builder catalog configuration decode enclosure files order serial station)

qt=""
for dir in /usr/include/*/qt6 /usr/include/qt6; do
    if [[ -d $dir/QtWidgets ]]; then
        qt=$dir
        break
    fi
done
if [[ -z $qt ]]; then
    echo "check-layering: the Qt Widgets headers were not found" >&2
    exit 2
fi

# The headers of the modules that need widgets, as code names them, less those Core and Gui
# also ship.
declare -A widgetHeader
for module in QtWidgets QtPrintSupport QtOpenGLWidgets; do
    [[ -d $qt/$module ]] || continue
    for header in "$qt/$module"/*; do
        name=${header##*/}
        [[ -e $qt/QtGui/$name || -e $qt/QtCore/$name ]] || widgetHeader[$name]=1
    done
done

status=0
while IFS= read -r hit; do
    location=${hit%%:#*}
    included=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$hit")
    module=${included%%/*}
    if [[ $included == app/* ]]; then
        echo "$location: includes $included of the window layer" >&2
        status=1
    elif [[ -n ${widgetHeader[${included##*/}]:-} || $module == QtWidgets
        || $module == QtPrintSupport || $module == QtOpenGLWidgets ]]; then
        echo "$location: includes the Qt Widgets header $included" >&2
        status=1
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' --include='*.h' \
    --include='*.cpp' "${domain[@]}" 2>/dev/null || true)
exit $status
