# Sourced by scripts/check-paths.sh and scripts/check-cross.sh: for each
# target, the emulated processors on which the choice of path must come out
# right, and the check that runs a tree's probe (tests/path_probe.cpp) and
# tool on each of them.
#
# A row: the processor, as qemu-user's -cpu names it; the path the tool must
# take there; what the widest path's own code does there when the probe
# calls it past the choice: "dies" of SIGILL (so the emulation stops that
# code, and would stop it in the shared code too), "answers" as it should,
# or "-" where nothing can be told; the features the probe must find there;
# and those it must not find. Each processor that lacks the widest path
# lacks exactly the one thing its row says, so that the choice is held to
# each of them alone.

# x86-64. The AVX2 path needs AVX2, BMI1 and BMI2, with which it is built,
# and the system's saving of the wide registers (OSXSAVE, and XCR0 holding
# the SSE and AVX state). These run under qemu-x86_64 in the native tree,
# which names no emulator of its own.
processors_emulator_x86_64=(qemu-x86_64)
processors_x86_64=(
  # The last Intel core before AVX, with SSE4.2; little beyond the x86-64
  # base; the first Intel core with AVX, but without AVX2 and BMI.
  "Nehalem     | sse2 | dies    | sse2 sse4.2                       | avx avx2"
  "qemu64      | sse2 | dies    | sse2                              | sse4.2 avx avx2"
  "SandyBridge | sse2 | dies    | avx osxsave xcr0-ymm              | avx2 bmi1 bmi2"
  # All the AVX2 path needs but one. Without AVX2, a choice that asked for
  # AVX in its place would take the AVX2 path.
  "max,-avx2   | sse2 | dies    | avx bmi1 bmi2 osxsave xcr0-ymm    | avx2"
  "max,-bmi1   | sse2 | dies    | avx avx2 bmi2 osxsave xcr0-ymm    | bmi1"
  # qemu 7.2 runs BMI2's instructions even here: only the path the probe
  # tells shows the choice.
  "max,-bmi2   | sse2 | -       | avx avx2 bmi1 osxsave xcr0-ymm    | bmi2"
  # AVX2 and BMI, but a system that saves no wide registers.
  "max,-xsave  | sse2 | dies    | avx avx2 bmi1 bmi2                | osxsave xcr0-ymm"
  "max         | avx2 | answers | avx avx2 bmi1 bmi2 osxsave xcr0-ymm |"
)

# aarch64: every processor has NEON, the widest path.
processors_aarch64=(
  # The first ARMv8-A core, the compiler's baseline; the newest qemu has.
  "cortex-a53  | neon | answers | neon |"
  "max         | neon | answers | neon |"
)

# The emulator's words, $2 on, with the processor $1: its -cpu option
# replaced, or added where it has none. Sets the array on_processor.
emulator_on() {
  local cpu=$1 word replaced=no
  shift
  on_processor=()
  while [ $# -gt 0 ]; do
    word=$1
    shift
    on_processor+=("$word")
    if [ "$word" = -cpu ] && [ $# -gt 0 ]; then
      on_processor+=("$cpu")
      replaced=yes
      shift
    fi
  done
  [ "$replaced" = yes ] || on_processor+=(-cpu "$cpu")
}

# What the probe $2 prints for $3 on the processor $1 under the emulator
# whose words follow, in the work folder $processors_work and without a core
# dump, and its status: "OUTPUT STATUS".
probe_on() {
  local cpu=$1 probe=$2 what=$3 status=0 out
  shift 3
  emulator_on "$cpu" "$@"
  out=$(cd "$processors_work" && ulimit -c 0 && "${on_processor[@]}" "$probe" "$what" 2>/dev/null) ||
    status=$?
  echo "$out $status"
}

# Checks each processor of the target $1's table: the probe $2 must find
# its features and tell its path, the widest path's code must do what the
# row says, and the tool $3 must write the report $5 (written $6) in the
# site folder $4. The emulator's words follow. Calls the sourcing script's
# fail for each fault and say for each processor; answers 1 where the
# target has no table.
check_processors() {
  local target=$1 probe=$2 tool=$3 site=$4 reference=$5 reference_name=$6
  shift 6
  local -n rows="processors_$target"
  [ -v rows ] || return 1
  processors_work=$(mktemp -d)
  local row cpu path code has lacks features line feature piece answer wanted status faulty widest
  local -A answers=([search]=100 [scan]=12.05.2003)
  widest="$("$@" "$probe" widest) path's"
  for row in "${rows[@]}"; do
    IFS='|' read -r cpu path code has lacks <<<"$row"
    read -r cpu <<<"$cpu"
    read -r path <<<"$path"
    read -r code <<<"$code"
    features=$(probe_on "$cpu" "$probe" features "$@")
    if [ "${features##* }" != 0 ]; then
      fail "-cpu $cpu: the probe tells no features (output and status: $features)"
      continue
    fi
    features=" ${features% 0} "
    line="-cpu $cpu (${features:1:-1}):"
    faulty=no
    for feature in $has; do
      [[ $features = *" $feature "* ]] || faulty=yes
    done
    for feature in $lacks; do
      [[ $features != *" $feature "* ]] || faulty=yes
    done
    if [ "$faulty" = yes ]; then
      fail "-cpu $cpu is no processor with $has${lacks:+ and without $lacks} here" \
        "(features: ${features:1:-1})"
      continue
    fi

    answer=$(probe_on "$cpu" "$probe" path "$@")
    if [ "$answer" = "$path 0" ]; then
      line+=" path $path;"
    else
      fail "-cpu $cpu: the probe tells '$answer', not '$path 0'"
    fi

    if [ "$code" != - ]; then
      for piece in search scan; do
        answer=$(probe_on "$cpu" "$probe" "$piece" "$@")
        # qemu ends itself by the guest's signal: 128 + 4 is SIGILL.
        if [ "$code" = dies ] && [ "${answer##* }" = 132 ]; then
          line+=" the $widest $piece dies of SIGILL;"
        elif [ "$code" = answers ] && [ "$answer" = "${answers[$piece]} 0" ]; then
          line+=" the $widest $piece answers;"
        else
          wanted="die of SIGILL"
          [ "$code" = dies ] || wanted="answer ${answers[$piece]}"
          fail "-cpu $cpu: the $widest $piece, called by the probe, should $wanted" \
            "(output and status: $answer)"
        fi
      done
    fi

    rm -f "$site/berichte.txt"
    emulator_on "$cpu" "$@"
    # Its status through a command substitution, where bash tells no death.
    status=$( (cd "$site" && ulimit -c 0 && exec "${on_processor[@]}" "$tool" 2>"$processors_work/stderr")
      echo $?)
    if [ "$status" -ne 0 ]; then
      fail "-cpu $cpu: the tool ended with status $status" \
        "$([ "$status" -ne 132 ] || echo "(SIGILL: an instruction this processor lacks)")"
      sed 's/^/    /' "$processors_work/stderr" >&2
    elif ! cmp -s "$site/berichte.txt" "$reference"; then
      fail "-cpu $cpu: the report differs from the one written $reference_name"
    else
      line+=" the report as written $reference_name"
    fi
    say "$line"
  done
  rm -rf "$processors_work"
}
