click NoSuchObject
frames 1
expect-active NoSuchObjectEither 1
frames 1
