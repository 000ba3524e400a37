# The configuration values of a build; src/app/ compiles them in. The README describes each.
