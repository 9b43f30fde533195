# Shortcuts for ./zorvek, which does the work.
.PHONY: all test lint run
all:
	./zorvek build
test:
	./zorvek test
lint:
	./zorvek lint
run:
	./zorvek run
