"""Scores for the jungle band."""
