// The compilation that makes the test programs' precompiled headers.
