// The translation unit that builds the members' precompiled header.
