# Bash completion for the collection's launcher: ./run at the top of the source tree,
# run (a link to it on the PATH) and coursework (installed). Load it with
#     source launcher/coursework.bash
# or let bash-completion find it where it is installed
# (<prefix>/share/bash-completion/completions/coursework).
# It completes the options, then members, families or subsystems as each option takes
# them (the names come from the launcher: `--names`), and files after `--check ... --`.

_coursework() {
  local cur=${COMP_WORDS[COMP_CWORD]} cmd=${COMP_WORDS[0]/#\~/$HOME} words="" i
  _coursework_names() { COURSEWORK_NO_BUILD=1 "$cmd" --names "$@" 2>/dev/null; }
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [ "${COMP_WORDS[i]}" = "--" ]; then
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
    fi
  done
  if [ "$COMP_CWORD" -eq 1 ]; then
    if [[ $cur == -* ]]; then
      words="--transcript --list --names --about --check --compare --help"
    else
      words=$(_coursework_names)
    fi
  else
    case "${COMP_WORDS[1]}:$COMP_CWORD" in
      --transcript:2 | --check:2) words=$(_coursework_names) ;;
      --check:*) words="--numbers --" ;;
      --list:2 | --about:2)
        words="$(_coursework_names) $(_coursework_names --families) $(_coursework_names --subsystems)" ;;
      --compare:2) words=$(_coursework_names --families) ;;
      --names:2) words="--families --subsystems $(_coursework_names --families) $(_coursework_names --subsystems)" ;;
      --names:3) words="$(_coursework_names --families) $(_coursework_names --subsystems)" ;;
    esac
  fi
  mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}
complete -F _coursework ./run run coursework
