# Shared by the steps that turn a content file ($1) into a build product ($2).
# The tools exit with 0 after some of their worst failures, so each step checks what it has made.
set -euo pipefail
export LC_ALL=C

source_file=$1
product=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$product")"

fail() {
    echo "$source_file: $*" >&2
    exit 1
}

# setting NAME: the value of the source's line "NAME: value", which in a score is a comment, "% NAME: value".
setting() {
    sed -n "s/^\(% \)\{0,1\}$1: *//p" "$source_file" | head -n 1
}

# finish_sound MIX: brings a raw mix to its level and length, and writes the product.
#   peak: DECIBELS   the level of its loudest sample; -3 unless given
#   loop: SECONDS    it is exactly that long, and what rings on after that is laid over its beginning
finish_sound() {
    local mix=$1 loop peak loudest
    loop=$(setting loop)
    peak=$(setting peak)

    loudest=$(sox "$mix" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    awk -v level="$loudest" 'BEGIN { exit !(level != "" && level != "-inf" && level > -60) }' || fail "it makes no sound"

    if [ -n "$loop" ]; then
        sox "$mix" "$work/padded.wav" pad 0 "$loop" pad 0 "$loop"
        sox "$work/padded.wav" "$work/body.wav" trim 0 "$loop"
        sox "$work/padded.wav" "$work/tail.wav" trim "$loop" "$loop"
        sox -m "$work/body.wav" "$work/tail.wav" "$work/cut.wav"
    else
        sox "$mix" "$work/cut.wav" gain -n -1 reverse silence 1 1 0.05% fade t 0.003 reverse
    fi
    sox -R "$work/cut.wav" -e signed -b 16 "$work/product.wav" gain -n "${peak:--3}"
    mv "$work/product.wav" "$product"
}
