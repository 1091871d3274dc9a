// Stand-ins for object services not built yet (none at present).
