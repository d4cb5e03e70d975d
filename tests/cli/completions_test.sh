#!/usr/bin/env bash
# The completions of one shell, bash, zsh or fish, complete every command and option that
# dayglass-cli's help names, the calendar kinds, today, the traditions and the values of
# --color, the shell running its completion file without a terminal.
# Usage: completions_test.sh DAYGLASS_CLI COMPLETIONS_FOLDER bash|zsh|fish
set -eu

cli=$1
folder=$2
shell=$3
kinds="standard gregorian france uk julian hebrew islamic republican"
traditions="western orthodox jewish islamic republican"
failures=0

fail() {
    echo "completions_test: $*" >&2
    failures=$((failures + 1))
}

# The options named at the start of the lines of a help text's Options block.
options_of() {
    awk '/^Options:/ { block = 1; next } block && !/^ / { block = 0 } block' <<<"$1" |
        grep -oE '(^|[ ,])--?[a-z][a-z-]*=?' | tr -d ' ,' | sort -u
}

# The commands of the program's help: the first word of each line of its Commands block.
commands_of() {
    awk '/^Commands:/ { block = 1; next } block && /^$/ { block = 0 }
         block && /^  [a-z]/ { print $1 }' <<<"$1" | sort -u
}

# The candidates of each shell for a command line whose last word is the one completed.
in_bash() {
    # bash hands the completion the words split at '=' too, as COMP_WORDBREAKS says.
    local words=() word
    for word in "$@"; do
        if [[ $word == *=* ]]; then
            words+=("${word%%=*}" "=" "${word#*=}")
        else
            words+=("$word")
        fi
    done
    # shellcheck disable=SC2016 # the inner bash expands them
    bash --norc --noprofile -c '
        source "$1"
        shift
        registration=$(complete -p dayglass-cli) || exit 3
        function=${registration#*-F }
        function=${function%% *}
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        "$function" dayglass-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        [[ ${#COMPREPLY[@]} -eq 0 ]] || printf "%s\n" "${COMPREPLY[@]}"
        # The options left after "=" are the values of the option before it.
    ' bash "$folder/dayglass-cli.bash" "${words[@]}" |
        if [[ ${words[-2]} == "=" ]]; then sed "s/^/${words[-3]}=/"; else cat; fi
}

in_zsh() {
    # compadd stands in for the one of a completion widget: it prints what it is given.
    # shellcheck disable=SC2016 # zsh expands them
    zsh -f -c '
        fpath=("$1" $fpath)
        shift
        autoload -U compinit
        compinit -u -D
        [[ $_comps[dayglass-cli] == _dayglass-cli ]] || exit 3
        compadd() {
            local prefix=
            while (( $# )); do
                case $1 in
                    -P) prefix=$2; shift 2 ;;
                    -S) shift 2 ;;
                    --) shift; break ;;
                    *) break ;;
                esac
            done
            (( $# )) && print -rl -- "${@/#/$prefix}"
        }
        words=("$@")
        CURRENT=$#
        _dayglass-cli
    ' zsh "$folder" "$@" | awk -v word="${*: -1}" 'index($0, word) == 1' # as zsh matches
}

in_fish() {
    # shellcheck disable=SC2016 # fish expands them
    fish --no-config -c '
        source $argv[1]
        complete -C (string join " " -- $argv[2..-1])
    ' "$folder/dayglass-cli.fish" "$@" | cut -f1
}

# expect SHELL WANTED... -- WORD...: every wanted word is among the candidates.
expect() {
    local shell=$1 wanted=() candidates
    shift
    while [[ $1 != -- ]]; do
        wanted+=("$1")
        shift
    done
    shift
    if ! candidates=$("in_$shell" "$@"); then
        fail "$shell: no completion for '$*'"
        return
    fi
    for word in "${wanted[@]}"; do
        grep -qxF -- "$word" <<<"$candidates" || fail "$shell: '$*' does not offer $word"
    done
}

# refuse SHELL UNWANTED... -- WORD...: no unwanted word is among the candidates.
refuse() {
    local shell=$1 unwanted=() candidates
    shift
    while [[ $1 != -- ]]; do
        unwanted+=("$1")
        shift
    done
    shift
    candidates=$("in_$shell" "$@") || true
    for word in "${unwanted[@]}"; do
        ! grep -qxF -- "$word" <<<"$candidates" || fail "$shell: '$*' offers $word"
    done
}

program_help=$("$cli" --help)
mapfile -t commands < <(commands_of "$program_help")
[[ ${#commands[@]} -ge 6 ]] || fail "the help names only ${commands[*]}"
mapfile -t program_options < <(options_of "$program_help")

expect "$shell" "${commands[@]}" -- dayglass-cli ""
expect "$shell" -h --help --version -- dayglass-cli -
for command in "${commands[@]}"; do
    [[ $command == help ]] && continue
    mapfile -t options < <(options_of "$("$cli" help "$command")")
    # --french and --english after every command, as the program's help says.
    for option in "${program_options[@]}"; do
        [[ $option == --french || $option == --english ]] && options+=("$option")
    done
    for option in "${options[@]}"; do
        if [[ $option == *= ]]; then
            expect "$shell" "${option}always" "${option}never" "${option}auto" \
                -- dayglass-cli "$command" "$option"
        else
            expect "$shell" "$option" -- dayglass-cli "$command" -
        fi
    done
done
# shellcheck disable=SC2086 # the kinds are words of their own
{
    expect "$shell" $kinds -- dayglass-cli convert ""
    expect "$shell" $kinds -- dayglass-cli convert --json --old-style ""
    expect "$shell" $kinds -- dayglass-cli convert -- ""
    expect "$shell" $kinds -- dayglass-cli page --monday ""
    expect "$shell" $kinds -- dayglass-cli page --mark 3 15 ""
    expect "$shell" $kinds -- dayglass-cli observances --tradition jewish ""
    expect "$shell" $traditions -- dayglass-cli observances --tradition ""
}
# The value of an option is no operand: no kind is offered for it.
for option in --years --region --place --lat --lon --tz --candles-minutes --havdalah-minutes; do
    refuse "$shell" standard hebrew -- dayglass-cli observances "$option" ""
done
refuse "$shell" standard today -- dayglass-cli convert --at ""
# With --region, observances and page take a YEAR only, and convert the kind region too.
refuse "$shell" standard hebrew -- dayglass-cli observances --region SE ""
refuse "$shell" standard hebrew -- dayglass-cli page --region SE ""
expect "$shell" region standard -- dayglass-cli convert --region SE ""
expect "$shell" - -- dayglass-cli gedcom check ""
expect "$shell" today -- dayglass-cli anniversary --yahrzeit hebrew ""
expect "$shell" today - -- dayglass-cli convert hebrew ""
expect "$shell" today -- dayglass-cli convert --french hebrew t
expect "$shell" "${commands[@]}" -- dayglass-cli help ""
expect "$shell" observances -- dayglass-cli obs
expect "$shell" --observances -- dayglass-cli days --obs

if [[ $failures -gt 0 ]]; then
    echo "completions_test: $failures failures" >&2
    exit 1
fi
