"""Turns the sources in Content/ into the files that the game reads. `steps` is the table of contents."""
