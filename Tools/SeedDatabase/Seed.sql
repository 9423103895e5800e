-- The seed database copied into the data folder on the first start. It is a valid,
-- empty SQLite file: the database manager creates META and the migrations build every
-- table and seed row, so a fresh installation takes the same path as any older file.
PRAGMA page_size = 4096;
PRAGMA user_version = 0;
