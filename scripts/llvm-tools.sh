# Sourced by the format and tidy checks. Another major version of clang-format or clang-tidy
# formats and diagnoses differently, so both checks run major version 14 only.
llvm_major=14

# Prints the command that runs LLVM tool $1 at version $llvm_major, or says what to install.
llvm_tool() {
    local tool=$1 candidate found=""
    for candidate in "$tool-$llvm_major" "$tool"; do
        if command -v "$candidate" >/dev/null 2>&1; then
            local major
            major=$("$candidate" --version | sed -n 's/.*version \([0-9]*\).*/\1/p' | head -n1)
            if [ "$major" = "$llvm_major" ]; then
                echo "$candidate"
                return 0
            fi
            found="$found $candidate (version $major)"
        fi
    done
    echo "$tool $llvm_major is needed; found:${found:- none}. On Debian 12:" \
        "apt-get install $tool-$llvm_major (or bash scripts/setup.sh --test)." >&2
    return 1
}
