# bash completion for dayglass-cli: its commands, their options, calendar kinds and today.

_dayglass_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="anniversary convert days easter gedcom observances page places read regions sky help"
    local later="persian chinese umalqura ethiopic coptic indian"
    local kinds="standard gregorian france uk julian hebrew islamic republican $later"
    local traditions="western orthodox jewish islamic republican torah"
    traditions="$traditions persian chinese ethiopian coptic umalqura england"
    local common="--french --english -h --help"
    local place="--place --lat --lon --tz"
    local command="" ended="" region="" operands=0 i=1 word

    # --color=WHEN arrives as three words: --color, = and WHEN.
    if [[ $prev == "=" && ${COMP_WORDS[COMP_CWORD - 2]} == --color ]]; then
        mapfile -t COMPREPLY < <(compgen -W "always never auto" -- "$cur")
        return
    fi
    if [[ $cur == "=" && $prev == --color ]]; then
        mapfile -t COMPREPLY < <(compgen -W "always never auto")
        return
    fi
    if [[ $prev == --tradition ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$traditions" -- "$cur")
        return
    fi
    if [[ $prev == --calendars ]]; then
        mapfile -t COMPREPLY < <(compgen -W "all $later" -- "$cur")
        return
    fi
    # The other options' values are no words of a list.
    case $prev in
        --region | --years | --place | --lat | --lon | --tz | --at | --candles-minutes | \
            --havdalah-minutes | --mark)
            COMPREPLY=()
            return
            ;;
    esac

    while ((i < COMP_CWORD)); do
        word=${COMP_WORDS[i]}
        if [[ -z $command ]]; then
            case $word in
                --) ;;
                -*) ;;
                *) command=$word ;;
            esac
        elif [[ -n $ended || $word != -* ]]; then
            if [[ $word != "=" && ${COMP_WORDS[i - 1]} != "=" ]]; then
                operands=$((operands + 1))
            fi
        elif [[ $word == -- ]]; then
            ended=1
        elif [[ $word == --mark ]]; then
            i=$((i + 2)) # its SLOT and DAY
        elif [[ $word == --region ]]; then
            region=1
            i=$((i + 1)) # its CODE
        elif [[ $word == --tradition || $word == --region || $word == --years ||
            $word == --calendars || $word == --place || $word == --lat || $word == --lon ||
            $word == --tz || $word == --at || $word == --candles-minutes ||
            $word == --havdalah-minutes ]]; then
            i=$((i + 1)) # its value
        fi
        i=$((i + 1))
    done

    local options="" values=""
    case $command in
        "")
            options="-h --help --version"
            values=$commands
            ;;
        convert)
            options="--old-style --json --observances --israel --region --calendars --at $place $common"
            case $operands in
                0) values="$kinds${region:+ region}" ;;
                1) values="today -" ;;
            esac
            ;;
        days) options="--json --observances --israel --region --calendars $common" ;;
        easter) options="--json --ics $common" ;;
        gedcom)
            options="--json $common"
            case $operands in
                0) values="dates check" ;;
                1) values="-"; compopt -o default 2>/dev/null ;;
            esac
            ;;
        read)
            options="--json --region $common"
            [[ $operands == 0 ]] && values="-"
            ;;
        observances)
            options="--json --ics --old-style --israel --years --tradition --region --candles"
            options="$options --candles-minutes --havdalah-minutes $place $common"
            # With --region, the pages are the region's: a YEAR alone follows.
            [[ $operands == 0 && -z $region ]] && values=$kinds
            ;;
        page)
            options="--monday --old-style --no-title --mark --no-mark --color --color= --region"
            options="$options $common"
            [[ $operands == 0 && -z $region ]] && values=$kinds
            ;;
        places) options="--json $common" ;;
        regions) options="--json $common" ;;
        anniversary)
            options="--yahrzeit --birthday --after-sunset --years --json --ics $common"
            case $operands in
                0) values=$kinds ;;
                1) values="today" ;;
            esac
            ;;
        sky)
            options="--json $place $common"
            [[ $operands == 0 ]] && values="today"
            ;;
        help) [[ $operands == 0 ]] && values=$commands ;;
    esac
    if [[ -z $ended && $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        # No blank after an option that takes its value after '='.
        [[ ${COMPREPLY[*]} == --color= ]] && compopt -o nospace 2>/dev/null
    else
        mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
    fi
}

complete -F _dayglass_cli dayglass-cli
