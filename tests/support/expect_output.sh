#!/usr/bin/env bash
# Runs a command that must fail and compares what it prints with a file of
# the expected lines; prints the difference when they differ.
#
#   expect_output.sh EXPECTED COMMAND [ARGUMENT...]
set -u
expected=$1
shift
if output=$("$@" 2>&1); then
  echo "expected a failure from: $*"
  echo "$output"
  exit 1
fi
diff -u "$expected" <(echo "$output") || exit 1
echo "the command failed with the expected output"
