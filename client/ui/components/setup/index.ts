// Pickers and editors of a character set-up, shared by the plan page and the formula playground.
export { default as AddButton } from "./AddButton.vue";
export { default as ArtifactDisplay } from "./ArtifactDisplay.vue";
export { default as ArtifactPicker } from "./ArtifactPicker.vue";
export { default as BuffItem } from "./BuffItem.vue";
export { default as BuffPicker } from "./BuffPicker.vue";
export { default as LevelSelect } from "./LevelSelect.vue";
export { default as CharacterPicker } from "./CharacterPicker.vue";
export { default as ConfigEditor } from "./ConfigEditor.vue";
export { default as ParamEditor } from "./ParamEditor.vue";
export { default as PartyEditor } from "./PartyEditor.vue";
export { default as RecordEditor } from "./RecordEditor.vue";
export { default as WeaponPicker } from "./WeaponPicker.vue";
export { default as WeaponView } from "./WeaponView.vue";
export * from "./catalogueLists";
export * from "./levels";
export * from "./party";
export * from "./records";
