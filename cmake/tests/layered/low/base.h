#pragma once
// Fixture of the include-graph check: the bottom folder, including nothing.
