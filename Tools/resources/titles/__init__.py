"""Builds the catalogue and its titles from Content/Titles; Docs/MakingATitle.md describes the sources."""
