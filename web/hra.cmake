# The page: filled in next.
