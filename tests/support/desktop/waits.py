"""Waiting for a condition, never for a fixed time: every wait of the tests
polls and is bounded by TIMEOUT."""

import time

# A bound on every wait: long enough for a loaded CI machine, short enough
# that a hang fails instead of stalling the run.
TIMEOUT = 20.0


def wait_until(predicate, timeout=TIMEOUT, interval=0.05, what="condition"):
    """Polls predicate until it returns something true; returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for %s" % what)
        time.sleep(interval)


def read_until(read, accept, timeout=TIMEOUT, interval=0.05):
    """Reads a value until accept(value) holds or the time is up; returns
    the last value read, for the caller to assert on with a clear message."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if accept(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)
