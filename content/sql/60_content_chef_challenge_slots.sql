-- Every chef-challenge slot can be filled at the level where it applies, with what a player owns by then.

-- Level 2's challenge is drawn at the very first start, before the player owns a dish: an owned dish drawn
-- then finds none, and the slot could never be filled.
UPDATE "chef_challenge_recipe" SET "chef_challenge_type" = 'Dish', "rating" = 0 WHERE "diner_level" = 2 AND "slot" = 5;

-- Magic powder joins the cook panel at diner level 3: its dish belongs to the challenges from level 4 on.
UPDATE "chef_challenge_recipe" SET "chef_challenge_type" = 'Dish', "rating" = 0 WHERE "diner_level" = 3 AND "slot" = 8;
